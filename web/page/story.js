'use strict';
// The game's text as plain lines, for the narrow view and for screen readers.
// The bytes the game writes to its terminal are followed as the terminal
// follows them (line ends, the Backspace echo, tabs, the screen clear); each
// line becomes an element of a log that assistive technology announces as it
// grows. Control bytes from files or typed keys reach the screen already
// shown visibly (^[ and the like), so the lines hold them as on screen.
(function () {
  const ESC = '\x1b';
  const WIDTH = 80;    // the page's terminal is 80 columns wide
  const TAB_STOP = 8;

  // The columns a character takes on the terminal: none for a mark that
  // joins the one before it, two for a wide one (CJK, most emoji).
  const JOINING = /^[\p{Mn}\p{Me}\p{Cf}]$/u;
  const WIDE = /^[\p{Emoji_Presentation}\u1100-\u115f\u2e80-\u303e\u3041-\u33ff\u3400-\u4dbf\u4e00-\u9fff\ua000-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe4f\uff00-\uff60\uffe0-\uffe6\u{20000}-\u{3fffd}]$/u;
  function columnsOf(character) {
    if (JOINING.test(character)) return 0;
    return WIDE.test(character) ? 2 : 1;
  }

  // Follows the output and tells which lines changed: every line it finishes,
  // and the line the cursor is on, as it stands after each write. The line
  // the cursor is on is kept as the terminal's cells, row after row, so that
  // the echo of the line being typed (which erases by moving back, also up
  // over the end of a row) lands where it lands on the screen.
  class StoryLines {
    constructor() {
      this.decoder = new TextDecoder();
      this.lineNumber = 0;     // the number of the line the cursor is on
      this.cells = [];         // its cells: a character, '' behind a wide one
      this.column = 0;         // the cursor's cell
      this.pastRow = false;    // the cursor is past a full row's last column
      this.screenStart = true; // the current line is the first after a screen clear
      this.reported = false;   // the current line has been given out as it stood
      this.sequence = null;    // an escape sequence not yet ended
    }

    // Takes bytes the game wrote; gives the lines they changed, in order:
    // { number, text, final, screenStart }.
    write(bytes) {
      const changed = [];
      for (const character of this.decoder.decode(bytes, { stream: true })) {
        if (this.sequence !== null) {
          this.sequence += character;
          if (this.sequenceEnded()) {
            this.control(this.sequence, changed);
            this.sequence = null;
          }
        } else if (character === ESC) {
          this.sequence = ESC;
        } else if (character === '\n') {
          this.finish(changed);
        } else if (character === '\r') {
          this.column = this.rowStart();
          this.pastRow = false;
        } else if (character === '\b') {
          this.leaveRowEnd();
          if (this.column > this.rowStart()) this.column--;
        } else if (character === '\t') {
          this.leaveRowEnd();
          const start = this.rowStart();
          this.column = start + Math.min(WIDTH - 1, ((this.column - start) / TAB_STOP + 1 | 0) * TAB_STOP);
        } else if (character >= ' ' && character !== '\x7f' && !(character >= '\x80' && character < '\xa0')) {
          this.show(character);
        }
      }
      // Blanks after the cursor are what an erased echo leaves behind.
      if (this.cells.slice(this.column).every((cell) => cell === ' ')) this.cells.length = Math.min(this.cells.length, this.column);
      if (this.cells.length || this.reported) {
        changed.push({ number: this.lineNumber, text: this.text(), final: false, screenStart: this.screenStart });
        this.reported = true;
      }
      return changed;
    }

    show(character) {
      const columns = columnsOf(character);
      if (columns === 0) {
        if (this.column > 0) this.cells[this.column - 1] += character;
        return;
      }
      this.pastRow = false;
      if (columns === 2 && (this.column - this.rowStart()) === WIDTH - 1) this.put(' ');
      this.put(character);
      if (columns === 2) this.put('');
      this.pastRow = this.column % WIDTH === 0;
    }

    put(cell) {
      while (this.cells.length < this.column) this.cells.push(' ');
      this.cells[this.column++] = cell;
    }

    // The first cell of the cursor's row; past a full row the cursor is
    // still on that row.
    rowStart() {
      const column = this.pastRow ? this.column - 1 : this.column;
      return column - column % WIDTH;
    }

    // A cursor past the end of a row stands on its last column once it moves.
    leaveRowEnd() {
      if (this.pastRow) this.column--;
      this.pastRow = false;
    }

    // The sequences the game writes: the screen clear, and for the echo of
    // a line over the end of a row, the cursor up and right and an erase to
    // the end of the screen.
    control(sequence, changed) {
      const csi = /^\x1b\[(\d*)([A-Za-z])$/.exec(sequence);
      if (!csi) return;
      const count = Math.max(1, Number(csi[1] || 1));
      const start = this.rowStart();
      switch (csi[2]) {
        case 'J':
          if (csi[1] === '2' || csi[1] === '3') {
            if (this.cells.length || this.reported) this.finish(changed);
            this.screenStart = true;
          } else if (csi[1] === '' || csi[1] === '0') {
            this.cells.length = Math.min(this.cells.length, this.column);
          }
          break;
        case 'A':
          this.leaveRowEnd();
          this.column = Math.max(this.column % WIDTH, this.column - count * WIDTH);
          break;
        case 'C':
          this.leaveRowEnd();
          this.column = Math.min(start + WIDTH - 1, this.column + count);
          break;
        case 'D':
          this.leaveRowEnd();
          this.column = Math.max(start, this.column - count);
          break;
        default:
          break;
      }
    }

    finish(changed) {
      changed.push({ number: this.lineNumber, text: this.text().trimEnd(), final: true, screenStart: this.screenStart });
      this.lineNumber++;
      this.cells = [];
      this.column = 0;
      this.pastRow = false;
      this.screenStart = false;
      this.reported = false;
    }

    text() { return this.cells.join(''); }

    // An escape sequence ends with its final byte: "ESC [ ... letter", or
    // the one byte after ESC for the short ones.
    sequenceEnded() {
      const s = this.sequence;
      if (s.length < 2) return false;
      if (s[1] !== '[') return true;
      return s.length > 2 && s[s.length - 1] >= '@' && s[s.length - 1] <= '~';
    }

    // What stands on the cursor's line before the cursor.
    beforeCursor() { return this.cells.slice(0, this.column).join(''); }
  }

  const WRAPPED_AT = 66;  // a line this long was ended by the width, not by choice

  // Whether a finished line goes on where the one before it left off: the
  // game's prose is cut into lines under 80 columns, and on a narrow screen
  // such lines read better joined and wrapped to the width. A line joins the
  // one before it when both are indented alike, the first word of the second
  // would not have fitted on the first, and the first did not end a sentence
  // (or the second goes on in small letters); lists, verse and sentences that
  // start a line keep their lines.
  function continues(before, after) {
    const indent = (line) => line.length - line.trimStart().length;
    const trimmed = after.trimStart();
    if (before.trim() === '' || trimmed === '' || indent(before) !== indent(after)) return false;
    if (before.length + 1 + trimmed.split(' ')[0].length <= WRAPPED_AT) return false;
    return /^[a-z]/.test(trimmed) || !/[.!?:"']$/.test(before);
  }

  // The log on the page: a paragraph element per line, or per lines joined.
  // A line's text is put in when the line first has text, so that what the
  // game writes is announced once, as an addition; later changes to it (the
  // echo of typed keys, which the player hears as they type) only update it.
  // The oldest paragraphs are dropped past a limit.
  class StoryLog {
    constructor(element, limit = 2000) {
      this.element = element;
      this.limit = limit;
      this.open = new Map();  // line number -> text node of a line still open
      this.finished = null;   // the last finished line: { number, text, paragraph }
      this.following = true;  // the newest text is in view, and stays so
      element.addEventListener('scroll', () => {
        this.following = element.scrollHeight - element.scrollTop - element.clientHeight < 8;
      });
      // When the log changes size (a phone turns, its keyboard opens) the
      // newest text stays in view if it was.
      new ResizeObserver(() => this.keepPlace()).observe(element);
    }

    keepPlace() {
      if (this.following) this.element.scrollTop = this.element.scrollHeight;
    }

    show(changes) {
      const log = this.element;
      for (const change of changes) {
        let text = this.open.get(change.number);
        if (text) {
          text.data = change.text;
        } else {
          const last = this.finished;
          if (change.screenStart && log.lastElementChild) log.append(document.createElement('hr'));
          let holder;
          if (change.final && !change.screenStart && last && last.number === change.number - 1 &&
              continues(last.text, change.text)) {
            // Its own element, so that screen readers take it as new text.
            holder = document.createElement('span');
            last.paragraph.append(holder);
            text = document.createTextNode(' ' + change.text.trimStart());
          } else {
            holder = document.createElement('div');
            holder.className = 'line';
            log.append(holder);
            text = document.createTextNode(change.text);
          }
          holder.append(text);
        }
        if (change.final) {
          this.open.delete(change.number);
          this.finished = { number: change.number, text: change.text, paragraph: text.parentNode.closest('.line') };
        } else {
          this.open.set(change.number, text);
        }
      }
      while (log.childElementCount > this.limit) log.firstElementChild.remove();
      this.keepPlace();
    }

    clear() {
      this.element.replaceChildren();
      this.open.clear();
      this.finished = null;
    }
  }

  if (typeof module === 'object') module.exports = { StoryLines, continues };
  else window.ShardkeepStory = { StoryLines, StoryLog };
})();
