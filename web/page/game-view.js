'use strict';
// How the game is shown and reached. Where 80 columns and 25 rows fit at a
// readable size the terminal shows the game as on Linux, its letters as large
// as the window allows; in a narrower or lower window (a phone, a zoomed
// page) the game's text is shown wrapped to the width, with a plain text box
// for commands. The text is on the page in both views, as a log that screen
// readers announce. Tab leaves the game (the game has no use
// for it) and Esc, anywhere else on the page, comes back.
(function () {
  const COLUMNS = 80;
  const ROWS = 25;
  const SMALLEST_FONT = 12;  // CSS pixels: below this the text view is shown
  const LARGEST_FONT = 16;

  // The bytes the text box sends for keys a text box has no use of its own
  // for, as the terminal sends them; Right and Backspace only where the box
  // has nothing left to move over or rub out.
  const KEY_BYTES = {
    Escape: '\x1b', ArrowUp: '\x1b[A', ArrowDown: '\x1b[B',
    F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~',
    F6: '\x1b[17~', F7: '\x1b[18~', F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~',
  };

  class GameView {
    // `term` is the page's terminal, `send(text)` queues typed bytes for the game.
    constructor(term, send) {
      this.term = term;
      this.send = send;
      this.game = document.getElementById('game');
      this.screen = document.getElementById('screen');
      this.form = document.getElementById('command-form');
      this.input = document.getElementById('command');
      this.log = new ShardkeepStory.StoryLog(document.getElementById('story'));
      this.lines = new ShardkeepStory.StoryLines();
      this.textView = false;
      this.wrote = false;

      term.textarea.setAttribute('aria-label', 'Command');
      term.textarea.setAttribute('aria-describedby', 'keys-hint');
      this.measureTerminal();
      this.listenToTextBox();
      document.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && !event.defaultPrevented && !this.game.contains(document.activeElement)) {
          event.preventDefault();
          this.focus();
        }
      });
      window.addEventListener('resize', () => this.layout());
      this.layout();
    }

    // --- What the game writes, and when it waits ---

    write(bytes) {
      this.log.show(this.lines.write(bytes));
      this.wrote = true;
    }

    // The game waits for a key with every typed key read: the text box shows
    // what the game holds of the line being typed, and the prompt is in view.
    gameWaits() {
      this.matchTextBox();
      if (this.wrote && this.game.contains(document.activeElement)) this.game.scrollIntoView({ block: 'nearest' });
      this.wrote = false;
    }

    // A new run: the text starts afresh.
    reset() {
      this.log.clear();
      this.lines = new ShardkeepStory.StoryLines();
      this.input.value = '';
      this.sent = '';
      this.promptLine = -1;
    }

    // Whether the terminal takes a key: Tab it leaves to the browser, to move
    // out of the game.
    terminalTakes(event) { return event.key !== 'Tab'; }

    focus() {
      if (this.textView) this.input.focus();
      else this.term.focus();
    }

    // --- Layout ---

    // The terminal's cell and frame at the font it was opened with.
    measureTerminal() {
      const cells = this.term.element.querySelector('.xterm-screen').getBoundingClientRect();
      const frame = this.screen.getBoundingClientRect();
      const font = this.term.options.fontSize;
      this.cell = { width: cells.width / COLUMNS / font, height: cells.height / ROWS / font };
      this.frame = { width: frame.width - cells.width, height: frame.height - cells.height };
    }

    layout() {
      const root = document.documentElement;
      const body = getComputedStyle(document.body);
      const top = this.game.getBoundingClientRect().top + window.scrollY;
      const width = root.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight) - this.frame.width;
      const height = window.innerHeight - top - this.frame.height - 4;
      const font = Math.min(LARGEST_FONT,
        Math.floor(width / (COLUMNS * this.cell.width)), Math.floor(height / (ROWS * this.cell.height)));
      const textView = font < SMALLEST_FONT;
      root.style.setProperty('--game-top', top + 'px');
      if (textView !== this.textView) {
        const hadFocus = this.game.contains(document.activeElement);
        this.textView = textView;
        root.classList.toggle('text-view', textView);
        if (hadFocus) this.focus();
      }
      // The terminal measures its letters only while it is shown.
      if (!textView && this.term.options.fontSize !== font) this.term.options.fontSize = font;
    }

    // --- The text box ---

    // The box sends each change as typing would: Backspaces back to the first
    // changed character, then the new ones (what a phone's keyboard
    // corrects is rubbed out and typed again). Enter sends the line's end.
    listenToTextBox() {
      this.sent = '';          // the box's text as the game has been sent it
      this.promptLine = -1;    // the line of the game's screen the box types on
      this.prompt = '';        // what the game wrote on that line before the typing
      this.composing = false;
      this.input.addEventListener('compositionstart', () => { this.composing = true; });
      this.input.addEventListener('compositionend', () => { this.composing = false; });
      this.input.addEventListener('input', () => this.sendChange());
      this.input.addEventListener('keydown', (event) => {
        if (event.isComposing || event.ctrlKey || event.metaKey || event.altKey) return;
        const input = this.input;
        const atEnd = input.selectionStart === input.value.length && input.selectionEnd === input.value.length;
        let bytes = KEY_BYTES[event.key];
        if (event.key === 'ArrowRight' && atEnd) bytes = '\x1b[C';
        if (event.key === 'Backspace' && input.value === '') bytes = '\x7f';
        if (!bytes) return;
        event.preventDefault();
        this.send(bytes);
      });
      this.form.addEventListener('submit', (event) => {
        event.preventDefault();
        this.sendChange();
        this.send('\r');
        this.input.value = '';
        this.sent = '';
      });
    }

    sendChange() {
      const now = Array.from(this.input.value);
      const before = Array.from(this.sent);
      let same = 0;
      while (same < now.length && same < before.length && now[same] === before[same]) same++;
      this.send('\x7f'.repeat(before.length - same) + now.slice(same).join(''));
      this.sent = this.input.value;
    }

    // After the game has read every key: the box holds what the game shows
    // after its prompt (a line brought back with Up, a line cut short at the
    // game's limit), and empties once the game has taken a one-key answer
    // and moved to a new line. A word a phone's keyboard is still composing
    // is left alone on the same line.
    matchTextBox() {
      const newLine = this.promptLine !== this.lines.lineNumber;
      if (this.composing && !newLine) return;
      const shown = this.lines.beforeCursor();
      const value = this.input.value;
      if (newLine) {
        this.promptLine = this.lines.lineNumber;
        this.prompt = value && shown.endsWith(value) ? shown.slice(0, shown.length - value.length) : shown;
      }
      const typed = shown.startsWith(this.prompt) ? shown.slice(this.prompt.length) : '';
      if (typed !== value) {
        this.input.value = typed;
        this.sent = typed;
      }
    }
  }

  window.ShardkeepGameView = GameView;
})();
