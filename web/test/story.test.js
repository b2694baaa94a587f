'use strict';
// The game's output followed as plain lines: what the text view shows and
// screen readers are given, byte for byte as the terminal would show it.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { StoryLines, continues } = require('../page/story.js');

const utf8 = (text) => Buffer.from(text, 'utf8');

// Feeds `writes` (strings of bytes, or buffers, one write each); gives the lines as they
// stand (finished ones and the open one), where new screens start, and the
// text before the cursor.
function follow(...writes) {
  const story = new StoryLines();
  const lines = new Map();
  for (const bytes of writes) {
    for (const change of story.write(Buffer.isBuffer(bytes) ? bytes : Buffer.from(bytes, 'latin1'))) {
      lines.set(change.number, (change.screenStart ? '|' : '') + change.text + (change.final ? '' : '_'));
    }
  }
  return { lines: [...lines.values()], beforeCursor: story.beforeCursor() };
}

test('the lines follow the terminal: line ends, the rubbed-out echo, tabs, the screen clear', () => {
  const cases = [
    { writes: ['one\ntwo\n'], lines: ['|one', 'two'] },
    { writes: ['>', 'L', 'O', 'O', 'X', '\b \b', 'K', '\n'], lines: ['|>LOOK'], beforeCursor: '' },
    { writes: ['>SC\b \b\b \b'], lines: ['|>_'], beforeCursor: '>' },
    { writes: ['>SC', '\b \b\b \b', 'INV'], lines: ['|>INV_'], beforeCursor: '>INV' },
    { writes: ['a\tb\n'], lines: ['|a       b'] },
    { writes: ['old\n\x1b[H\x1b[2J\x1b[H\x1b[2Jnew'], lines: ['|old', '|new_'] },
    { writes: ['said\n', '\n', 'Would you like to play again? (Y/N) '], lines: ['|said', '', 'Would you like to play again? (Y/N) _'] },
    { writes: ['trailing   \n'], lines: ['|trailing'] },
    { writes: ['\x07bell\x1b[1mbold'], lines: ['|bellbold_'] },
    // A character of several bytes may be split between two writes.
    { writes: ['caf\xc3', '\xa9 ^[[2J\n'], lines: ['|caf\u00e9 ^[[2J'] },
    // A wide letter is erased over its two columns, an accent by showing its
    // letter again, a line over the end of the row by going up and right.
    { writes: [utf8('>\u65e5'), '\b \b\b \b'], lines: ['|>_'], beforeCursor: '>' },
    { writes: [utf8('>e\u0301'), '\b \be'], lines: ['|>e_'], beforeCursor: '>e' },
    { writes: ['>' + 'a'.repeat(80), '\r\x1b[1A\x1b[79C\x1b[Ja', 'b'],
      lines: [`|>${'a'.repeat(79)}b_`], beforeCursor: `>${'a'.repeat(79)}b` },
  ];
  for (const { writes, lines, beforeCursor } of cases) {
    const followed = follow(...writes);
    assert.deepEqual(followed.lines, lines, JSON.stringify(writes));
    if (beforeCursor !== undefined) assert.equal(followed.beforeCursor, beforeCursor, JSON.stringify(writes));
  }
});

test('a line cut by the width joins the one before it; lists, verse and new sentences keep their lines', () => {
  const long = '  and loosed his creatures in the dark beneath the castle.  Then he';
  const cases = [
    [long, '  shattered the golden septacrystal, the only key to the royal safe, into', true],
    ['  A season ago the court alchemist Morvane turned traitor.  He chained good', '  King Aldemar in the dungeons,', true],
    ['  seven shards, six of colored crystal and one of metal, and hid them about', '  the castle.', true],
    ['  the castle.  In that safe lies the mystical orb, the heart of the realm.', '  Morvane is away,', false],
    ['          Open the first, and the way lies open to the crossing of the ways.', '          Open the fourth', false],
    ['  Tell the game what to do in one or two words: a verb, and', '  then the thing', false],
    [long, '      shattered the golden septacrystal', false],
    [long, '', false],
    ['', '  the castle.', false],
  ];
  for (const [before, after, joined] of cases) assert.equal(continues(before, after), joined, `${before} | ${after}`);
});
