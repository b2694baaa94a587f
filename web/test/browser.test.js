'use strict';
// The page in a real browser: headless Chromium types into the page's
// terminal key by key, and every screen must equal the Linux game's screen
// for the same input (its output on a pipe, cut at the last screen clear and
// laid out on 80 columns and 25 rows). Saves must survive a reload, and the
// transcript and saves download and upload as the page offers them. A screen
// reader finds the game's text, the keyboard leaves the game and comes back,
// and on a phone, or a narrow or zoomed window, the game plays through the
// text view without the page scrolling sideways.
//
// Needs the page (build-web/site, or SHARDKEEP_SITE), the Linux game
// (build/shardkeep, or SHARDKEEP_BINARY) and Chromium (/usr/bin/chromium, or
// CHROMIUM). Screenshots go to build/web-test/.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../serve.js');

const REPO = path.resolve(__dirname, '../..');
const SITE = process.env.SHARDKEEP_SITE || path.join(REPO, 'build-web/site');
const BINARY = process.env.SHARDKEEP_BINARY || path.join(REPO, 'build/shardkeep');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const SHOTS = path.join(REPO, 'build/web-test');
const COLUMNS = 80;
const ROWS = 25;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'shardkeep-web-test-'));
// The server serves a copy of the page, which a test changes into a new version.
const servedSite = path.join(scratch, 'site');

// --- The Linux game ---

// Runs the Linux game on `input` in a fresh directory with the world files
// and `setup` ({name: bytes}); gives its output, status and files.
function runLinux(input, setup = {}) {
  const dir = fs.mkdtempSync(path.join(scratch, 'linux-'));
  for (const name of fs.readdirSync(path.join(REPO, 'data'))) {
    fs.copyFileSync(path.join(REPO, 'data', name), path.join(dir, name));
  }
  for (const [name, bytes] of Object.entries(setup)) fs.writeFileSync(path.join(dir, name), bytes);
  const run = spawnSync(BINARY, [], { cwd: dir, input: Buffer.from(input, 'latin1'), timeout: 60000 });
  const files = {};
  for (const name of fs.readdirSync(dir)) files[name] = fs.readFileSync(path.join(dir, name));
  fs.rmSync(dir, { recursive: true, force: true });
  return { screen: run.stdout.toString('latin1'), report: run.stderr.toString('latin1').trim(), status: run.status, files };
}

// The 25 rows a terminal shows after `output`: what follows the last screen
// clear (a form feed on a pipe), each line wrapped at 80 columns, the last
// rows once the screen has scrolled; trailing blanks dropped.
function screenAfter(output) {
  const lines = output.slice(output.lastIndexOf('\f') + 1).split('\n');
  const rows = [];
  for (const line of lines) {
    if (line.length === 0) rows.push('');
    for (let start = 0; start < line.length; start += COLUMNS) rows.push(line.slice(start, start + COLUMNS));
  }
  const shown = rows.slice(-ROWS).map((row) => row.trimEnd());
  while (shown.length < ROWS) shown.push('');
  return shown;
}

// Input split into steps, each ending with an Enter (the last may end without).
function stepsOf(input) {
  return input.match(/[^\n]*\n|[^\n]+$/g) || [];
}

// --- The page ---

let server;
let browser;
let page;
let siteUrl;
let siteOrigin;
// What the server has sent: the paths of the requests answered, and the
// connections (whose bytes written are the bytes on the wire).
const served = { paths: [], sockets: new Set() };
const bytesServed = () => [...served.sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
// The page's dialogs ("leave site?", "delete?"): each is noted and answered
// as `dialogs.answer` says.
const dialogs = { seen: [], answer: 'accept' };
const downloads = path.join(scratch, 'downloads');

// The helpers below act on the test's main tab unless given another.
async function settle(tab = page) {
  await tab.waitForFunction(() => window.shardkeepPage && window.shardkeepPage.settled(), { timeout: 30000, polling: 5 });
}

async function screenOfPage(tab = page) {
  const lines = await tab.evaluate(() => window.shardkeepPage.screenLines());
  return lines.map((line) => line.trimEnd());
}

// Types one step key by key (a line end is the Enter key) and waits until the
// game has read it all and drawn its answer.
async function typeStep(step, tab = page) {
  for (const character of step) {
    if (character === '\n') await tab.keyboard.press('Enter');
    else if (character === '\b') await tab.keyboard.press('Backspace');
    else await tab.keyboard.type(character);
  }
  await settle(tab);
}

// Types `input` step by step into the page; after each step the page's screen
// must equal the Linux game's after the same input so far. `before` is input
// the page has had already in this run, `setup` the Linux game's files.
async function playAndCompare(input, { before = '', setup = {}, tab = page } = {}) {
  let sofar = before;
  for (const step of stepsOf(input)) {
    await typeStep(step, tab);
    sofar += step;
    const expected = screenAfter(runLinux(sofar, setup).screen);
    assert.deepEqual(await screenOfPage(tab), expected, `screen after typing ${JSON.stringify(sofar.slice(-60))}`);
  }
  return runLinux(sofar, setup);
}

// A click on the game: the terminal, or the command box of the text view.
async function clickGame(tab = page) {
  const textView = await tab.evaluate(() => document.documentElement.classList.contains('text-view'));
  await tab.click(textView ? '#command' : '#screen');
}

function findNode(node, wanted) {
  if (!node) return null;
  if (wanted(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, wanted);
    if (found) return found;
  }
  return null;
}

async function focusedNode() {
  const focused = findNode(await page.accessibility.snapshot(), (node) => node.focused);
  return focused && { role: focused.role, name: focused.name };
}

// The text view is shown: nothing wider than the window, text of 12 CSS px
// or more, the command box focused and in view, and the newest text above it.
async function assertTextView(what) {
  // A new window size takes a few frames to settle.
  await page.waitForFunction((width) => window.innerWidth === width, {}, page.viewport().width);
  const newestInView = () => document.querySelector('#story .line:last-child').getBoundingClientRect().bottom <=
    document.getElementById('story').getBoundingClientRect().bottom;
  const newest = await page.waitForFunction(newestInView, { timeout: 3000 }).then(() => true, () => false);
  const view = await page.evaluate(() => {
    const box = document.getElementById('command').getBoundingClientRect();
    return {
      textView: document.documentElement.classList.contains('text-view'),
      sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      fontSizes: ['#story', '#command', '#how'].map((selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize)),
      boxInView: box.top >= 0 && box.bottom <= window.innerHeight && box.height > 0,
      focused: document.activeElement.id,
    };
  });
  assert.deepEqual({ ...view, fontSizes: view.fontSizes.every((size) => size >= 12), newestInView: newest },
    { textView: true, sideways: 0, fontSizes: true, boxInView: true, newestInView: true, focused: 'command' }, `${what}: ${JSON.stringify(view)}`);
}

async function openPage(tab = page) {
  await tab.bringToFront();
  await tab.goto(siteUrl, { waitUntil: 'load' });
  await settle(tab);
  await clickGame(tab);
}

// Waits until the tab has stored what its game wrote.
async function stored(tab = page) {
  await tab.evaluate(() => window.shardkeepPage.whenStored());
}

async function endedText(tab = page) {
  await tab.waitForSelector('#ended:not([hidden])', { timeout: 30000 });
  return tab.evaluate(() => ({
    text: document.getElementById('ended-text').textContent,
    report: document.getElementById('error-report').hidden ? '' : document.getElementById('error-report').textContent,
  }));
}

async function download(name, tab = page) {
  const target = path.join(downloads, name);
  fs.rmSync(target, { force: true });
  await tab.click(`#file-list button[data-download="${name}"]`);
  for (let waited = 0; waited < 10000; waited += 50) {
    if (fs.existsSync(target) && !fs.existsSync(target + '.crdownload')) return fs.readFileSync(target);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${name} was not downloaded`);
}

async function upload(slot, bytes) {
  const file = path.join(scratch, `upload-${slot}.DAT`);
  fs.writeFileSync(file, bytes);
  await page.select('#upload-slot', String(slot));
  const input = await page.$('#upload-file');
  await input.uploadFile(file);
  await page.waitForFunction((n) => document.getElementById('upload-result').textContent.includes(`slot ${n}`), {}, slot);
  await clickGame();
}

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no page at ${SITE}: build it first`);
  assert.ok(fs.existsSync(BINARY), `no Linux game at ${BINARY}: build it first`);
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.mkdirSync(downloads);
  fs.cpSync(SITE, servedSite, { recursive: true });
  server = await serve(servedSite, 0);
  server.on('connection', (socket) => served.sockets.add(socket));
  server.on('request', (request, response) => response.on('finish', () => served.paths.push(request.url)));
  siteUrl = `http://127.0.0.1:${server.address().port}/`;
  siteOrigin = siteUrl.slice(0, -1);
  browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic', '--disable-default-apps', '--disable-extensions'],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  watch(page);
  await browser.defaultBrowserContext().overridePermissions(siteOrigin, ['clipboard-read', 'clipboard-sanitized-write']);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

function watch(tab) {
  tab.on('pageerror', (error) => console.error('page error:', error));
  tab.on('dialog', (dialog) => {
    dialogs.seen.push(dialog.type());
    return dialogs.answer === 'accept' ? dialog.accept() : dialog.dismiss();
  });
}

// A browser profile of its own (storage, caches, service worker), with `count` tabs in it.
async function freshProfile(count) {
  const context = await browser.createBrowserContext();
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  const tabs = [];
  for (let n = 0; n < count; n++) {
    const tab = await context.newPage();
    await tab.setViewport({ width: 1000, height: 900 });
    watch(tab);
    tabs.push(tab);
  }
  return { context, tabs };
}

// Waits (up to five seconds) until `condition()` holds.
async function until(condition) {
  for (let waited = 0; !condition() && waited < 5000; waited += 50) await new Promise((resolve) => setTimeout(resolve, 50));
}

async function pressWithControl(key, command, tab = page) {
  await tab.keyboard.down('Control');
  await tab.keyboard.press(key, { commands: [command] });
  await tab.keyboard.up('Control');
}

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// The winning walkthrough with a save in slot 3 a third of the way through.
// The script's first lines, starting with "#", say what it shows and are not typed.
const walkthrough = fs.readFileSync(path.join(REPO, 'tests/world/scripts/win_with_king_and_orb.in'), 'latin1')
  .replace(/^(#[^\n]*\n)+/, '');
const walkthroughLines = stepsOf(walkthrough);
const SAVE_AFTER = 80;
const saveStep = 'SAVE\n3before the dungeon\n';
const beforeSave = walkthroughLines.slice(0, SAVE_AFTER).join('');
const walkthroughWithSave = beforeSave + saveStep + walkthroughLines.slice(SAVE_AFTER).join('');
let savedByLinux;
let transcript;

describe('Shardkeep in a browser', () => {
  test('the winning walkthrough, typed key by key, shows the Linux screens to the final score', async () => {
    await openPage();
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux('').screen), 'the introduction');
    await page.screenshot({ path: path.join(SHOTS, 'start.png') });

    const linux = await playAndCompare(walkthroughWithSave);
    assert.equal(linux.status, 0);
    assert.match(linux.screen, /Your score is 195 out of a possible 195\.\n*$/);
    const screen = await screenOfPage();
    assert.ok(screen.includes('Your score is 195 out of a possible 195.'), 'the final score line on the page');
    const ended = await endedText();
    assert.deepEqual(ended, { text: 'The game has ended.', report: '' });
    await page.screenshot({ path: path.join(SHOTS, 'end.png') });
    savedByLinux = linux.files['savegam3.DAT'];
    assert.ok(savedByLinux, 'the Linux game saved in slot 3');
    assert.deepEqual(await download('savegam3.DAT'), savedByLinux, 'the downloaded save equals the Linux one');
  });

  test('a save made before a reload is restored after it; the transcript downloads', async () => {
    await page.evaluate(() => window.shardkeepPage.whenStored());
    await page.reload({ waitUntil: 'load' });
    await settle();
    await page.click('#screen');
    const input = '\nRESTORE\n3PRINTER\nLOOK\nINVENTORY\nSCORE\nQUIT\n\n';
    const linux = await playAndCompare(input, { setup: { 'savegam3.DAT': savedByLinux } });
    assert.match(linux.screen, /Restoring game from position 3/);
    assert.deepEqual(await endedText(), { text: 'The game has ended.', report: '' });
    transcript = linux.files['PRINTER.TXT'];
    assert.deepEqual(await download('PRINTER.TXT'), transcript, 'the transcript equals the Linux one');
  });

  test('keys do what they do on a Linux terminal', async () => {
    await page.click('#start-again');
    await settle();
    await page.click('#screen');
    // Each row: the keys pressed, and what typing them amounts to on a pipe.
    const rows = [
      { keys: ['Enter'], same: '\n' },
      { keys: [...'LOOX', 'Backspace', 'K', 'Enter'], same: 'LOOK\n' },
      { keys: ['ArrowUp', 'Enter'], same: 'LOOK\n' },
      { keys: [...'SC', 'Escape', ...'INV', 'Enter'], same: 'INV\n' },
      { keys: ['F3', 'Enter'], same: 'INV\n' },
      { keys: ['F1', 'ArrowRight', 'Enter'], same: 'IN\n' },
      // Wide letters are erased whole, a line over the row back over the wrap.
      // ("box:" is what the text view's command box holds at that point.)
      { keys: [...'LOOK\u65e5\u672c', 'Backspace', 'box:LOOK\u65e5', 'Backspace', 'Enter'], same: 'LOOK\n' },
      { keys: [...'x'.repeat(100), 'box:' + 'x'.repeat(100), 'Escape', 'box:', ...'LOOK', 'Enter'], same: 'LOOK\n' },
      { keys: [...'SAVE', 'Enter', 'Alt+5', 'F5', '0', 'Alt+Y', '4', ...'keys', 'Enter'], same: 'SAVE\n4keys\n' },
    ];
    let sofar = '';
    for (const row of rows) {
      for (const key of row.keys) {
        if (key.startsWith('box:')) {
          assert.equal(await page.$eval('#command', (box) => box.value), key.slice(4), `keys ${row.keys.join(' ')}`);
          continue;
        }
        if (key.startsWith('Alt+')) {
          await page.keyboard.down('Alt');
          await page.keyboard.press(key.slice(4));
          await page.keyboard.up('Alt');
        } else if (key.length === 1) {
          await page.keyboard.type(key);
        } else {
          await page.keyboard.press(key);
        }
        await settle();  // a lone Esc waits a moment for the rest of a sequence
      }
      sofar += row.same;
      assert.deepEqual(await screenOfPage(), screenAfter(runLinux(sofar).screen), `keys ${row.keys.join(' ').replace(/box:\S*/g, '')}`);
    }
  });

  test('the transcript outlives a reload; an uploaded save is checked by the game when restored, a damaged one ends the run with the error report', async () => {
    await page.reload({ waitUntil: 'load' });
    await settle();
    assert.deepEqual(await download('PRINTER.TXT'), transcript, 'the transcript is kept across a reload');
    await page.click('#screen');
    await upload(5, savedByLinux);
    await playAndCompare('\nRESTORE\n5', { setup: { 'savegam5.DAT': savedByLinux } });

    const damaged = Buffer.from(savedByLinux.toString('latin1').replace(/[0-9]+/, 'X'), 'latin1');
    await upload(7, damaged);
    const linux = await playAndCompare('RESTORE\n7', { before: '\nRESTORE\n5', setup: { 'savegam5.DAT': savedByLinux, 'savegam7.DAT': damaged } });
    assert.notEqual(linux.status, 0);
    assert.match(linux.report, /^Runtime error \d+ at [0-9A-F]{4}:[0-9A-F]{4}\.$/);
    assert.deepEqual(await endedText(), {
      text: `The game stopped with a run-time error (exit status ${linux.status}):`,
      report: linux.report,
    });

    await page.click('#start-again');
    await settle();
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux('').screen), 'a new run starts with the introduction');
  });

  test('control bytes in a save are shown visibly on the screen and in the log of the game\'s text, never acted on by the page\'s terminal', async () => {
    const lines = savedByLinux.toString('latin1').split('\r\n');
    lines[104] = 'SAVED \x1b]0;TITLE\x07\x1b[2J';  // the comment line
    await upload(6, Buffer.from(lines.join('\r\n'), 'latin1'));
    const title = await page.title();
    await typeStep('\nRESTORE\n6');
    const screen = await screenOfPage();
    assert.ok(screen.includes('The comment was: SAVED ^[]0;TITLE^G^[[2J'), screen.join('\n'));
    assert.equal(await page.title(), title);
    const logged = await page.evaluate(() => [...document.querySelectorAll('#story .line')].map((line) => line.textContent));
    assert.ok(logged.includes('The comment was: SAVED ^[]0;TITLE^G^[[2J'), 'the log shows them as the screen does');
  });

  test('a screen reader finds the game\'s text and a labelled command box; Tab leaves the game, Esc comes back', async () => {
    await openPage();
    const input = '\nN\n';
    const linux = await playAndCompare(input);
    const roomLine = linux.screen.split('\n').filter((line) => line.includes(' -- EXITS: ')).pop();
    const tree = await page.accessibility.snapshot();
    const log = findNode(tree, (node) => node.role === 'log');
    assert.ok(log, 'a log of the game\'s text');
    assert.ok(findNode(log, (node) => node.name === roomLine), `the log holds "${roomLine}"`);
    assert.deepEqual(await focusedNode(), { role: 'textbox', name: 'Command' });
    const headings = [];
    findNode(tree, (node) => { if (node.role === 'heading') headings.push(`${node.level} ${node.name}`); return false; });
    assert.deepEqual(headings, ['1 Shardkeep', '2 The game', '2 Saved games and transcript']);
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.title]), ['en', 'Shardkeep']);

    // Tab goes through every control of the page, each visibly focused, and
    // round to the game again; Esc brings the keys back from anywhere.
    const reached = [];
    for (let press = 0; press < 20; press++) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => {
        const element = document.activeElement;
        if (element === document.body) return { what: 'the page itself' };
        const style = getComputedStyle(element);
        return {
          what: element.id || element.textContent.trim(),
          inGame: document.getElementById('game').contains(element),
          outlined: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
        };
      });
      if (focused.what === 'the page itself') continue;
      if (focused.inGame) {
        assert.ok(press > 0, 'Tab leaves the game');
        assert.deepEqual(await focusedNode(), { role: 'textbox', name: 'Command' }, 'Tab comes round to the game');
        break;
      }
      assert.ok(focused.outlined, `${focused.what} shows its focus`);
      reached.push(focused.what);
    }
    for (const control of ['How to play', 'upload-slot', 'upload-file']) {
      assert.ok(reached.includes(control), `Tab reaches ${control}: ${reached.join(', ')}`);
    }
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Escape');
    assert.deepEqual(await focusedNode(), { role: 'textbox', name: 'Command' });
    assert.ok(await page.evaluate(() => getComputedStyle(document.getElementById('screen')).outlineStyle !== 'none'),
      'the terminal shows it has the keys');
    await playAndCompare('LOOK\n', { before: input });
  });

  test('on a phone the text view plays the game: no sideways scroll, readable text, a command box, one-key answers', async () => {
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    await openPage();
    await assertTextView('phone portrait');
    await page.screenshot({ path: path.join(SHOTS, 'phone-portrait.png') });

    // From a save before a dark stair: restore it (the slot is one key),
    // die, and answer the question whether to play again with one key.
    const dark = fs.readFileSync(path.join(REPO, 'tests/world/scripts/death_in_the_dark.setup/STARTUP.DAT'));
    await upload(9, dark);
    await page.tap('#command');
    const setup = { 'savegam9.DAT': dark };
    let sofar = '\nRESTORE\n9';
    await playAndCompare(sofar, { setup });
    // A phone's keyboard composes a word letter by letter and commits it, or
    // still composes a lone letter when the game takes it as an answer.
    const cdp = await page.createCDPSession();
    const compose = async (word, commit) => {
      for (let end = 1; end <= word.length; end++) {
        await cdp.send('Input.imeSetComposition', { text: word.slice(0, end), selectionStart: end, selectionEnd: end });
      }
      if (commit) await cdp.send('Input.insertText', { text: word });
      await settle();
    };
    await compose('D', true);
    await playAndCompare('\nLOOX\bK\n', { before: sofar + 'D', setup });
    sofar += 'D\nLOOX\bK\n';
    await compose('N', false);
    sofar += 'N';
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux(sofar, setup).screen), 'the answer N');
    const shown = await page.evaluate(() => [...document.querySelectorAll('#story .line')].map((line) => line.textContent));
    const asked = shown.lastIndexOf('Would you like to play again? (Y/N) N');
    assert.ok(asked >= 0, shown.slice(-5).join('\n'));
    assert.equal(shown[asked + 1], 'Your score is 110 out of a possible 195.');
    assert.equal(await page.$eval('#command', (box) => box.value), '', 'the answered key leaves the box');

    await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
    await assertTextView('phone landscape');
    await page.screenshot({ path: path.join(SHOTS, 'phone-landscape.png') });
  });

  test('zoomed to 200 % in a 1280 pixel window, 320 pixels wide, or a little narrow: nothing scrolls sideways and the prompt is in view', async () => {
    // 640 by 400 CSS pixels is a 1280 by 800 window at 200 %.
    for (const [width, height, scale] of [[640, 400, 2], [320, 640, 1]]) {
      await page.setViewport({ width, height, deviceScaleFactor: scale });
      await openPage();
      await assertTextView(`${width}x${height}`);
      await playAndCompare('\nLOOK\n');
    }
    // Where 80 columns still fit at 12 px or more, the terminal shrinks to the window.
    for (const [width, height, shrunk] of [[700, 700, true], [1000, 900, false]]) {
      await page.setViewport({ width, height });
      await openPage();
      await playAndCompare('\nLOOK\n');
      const view = await page.evaluate(() => ({
        textView: document.documentElement.classList.contains('text-view'),
        sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
        font: parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize),
        screenInView: document.getElementById('screen').getBoundingClientRect().bottom <= window.innerHeight,
      }));
      assert.deepEqual({ ...view, font: shrunk ? view.font >= 12 && view.font < 16 : view.font === 16 },
        { textView: false, sideways: 0, font: true, screenInView: true }, `${width}x${height}: ${JSON.stringify(view)}`);
    }
  });

  test('two tabs keep each other\'s saves and add to one transcript; a third tab restores both', async () => {
    const { context, tabs: [first, second, third] } = await freshProfile(3);
    await openPage(first);
    await openPage(second);
    // The first tab saves in slot 2 with the transcript on, and quits.
    const firstInput = '\nPRINTER\nSAVE\n2first tab\nQUIT\n\n';
    await first.bringToFront();
    const firstLinux = await playAndCompare(firstInput, { tab: first });
    await endedText(first);
    const firstFiles = { 'savegam2.DAT': firstLinux.files['savegam2.DAT'], 'PRINTER.TXT': firstLinux.files['PRINTER.TXT'] };
    // The second, open all along, saves in slot 4, finds slot 2 and adds to the transcript.
    const secondInput = '\nPRINTER\nSAVE\n4second tab\nRESTORE\n2QUIT\n\n';
    await second.bringToFront();
    const secondLinux = await playAndCompare(secondInput, { tab: second, setup: firstFiles });
    assert.match(secondLinux.screen, /Restoring game from position 2/);
    await endedText(second);
    // A third tab, opened now, restores both.
    await openPage(third);
    const thirdLinux = await playAndCompare('\nRESTORE\n4RESTORE\n2', { tab: third, setup: secondLinux.files });
    assert.match(thirdLinux.screen, /position 4[^]*position 2/);
    assert.doesNotMatch(thirdLinux.screen, /No such position/);
    assert.deepEqual(await download('PRINTER.TXT', third), secondLinux.files['PRINTER.TXT'], 'both tabs\' lines in the transcript');
    assert.deepEqual(await download('savegam4.DAT', third), secondLinux.files['savegam4.DAT']);
    await context.close();
  });

  test('saves kept by earlier versions of the page are read as they are', async () => {
    const { context, tabs: [tab] } = await freshProfile(1);
    await openPage(tab);
    // The entries as the page has always kept them: the folder, a copy of a
    // world file and a save, keyed by their paths.
    await tab.evaluate((save) => new Promise((resolve, reject) => {
      const request = indexedDB.open('/shardkeep', 21);
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
        const files = transaction.objectStore('FILE_DATA');
        const timestamp = new Date();
        files.put({ timestamp, mode: 0o40777 }, '/shardkeep');
        files.put({ timestamp, mode: 0o100666, contents: new TextEncoder().encode('an old world') }, '/shardkeep/STARTUP.DAT');
        files.put({ timestamp, mode: 0o100666, contents: new Uint8Array(save) }, '/shardkeep/savegam9.DAT');
        transaction.oncomplete = resolve;
        transaction.onerror = () => reject(transaction.error);
      };
    }), [...savedByLinux]);
    await tab.reload({ waitUntil: 'load' });
    await settle(tab);
    await tab.click('#screen');
    assert.deepEqual(await tab.$$eval('#file-list button', (buttons) => buttons.map((button) => button.dataset.download).filter(Boolean)),
      ['savegam9.DAT']);
    await playAndCompare('\nRESTORE\n9', { tab, setup: { 'savegam9.DAT': savedByLinux } });
    await context.close();
  });

  test('when the browser refuses to store, the page says so beside the screen, and again at the next save', async () => {
    const { context, tabs: [tab] } = await freshProfile(1);
    // While it finishes clearing site data, the browser may turn away the
    // next opening of the storage ("AbortError: The connection was closed.")
    // and take the one after; here it does so whenever the test says.
    await tab.evaluateOnNewDocument(() => {
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (...args) {
        if (!window.turnAwayOpening) return open.apply(this, args);
        window.turnAwayOpening = false;
        const request = { error: new DOMException('The connection was closed.', 'AbortError') };
        setTimeout(() => request.onerror());
        return request;
      };
    });
    const session = await tab.createCDPSession();
    await session.send('Storage.overrideQuotaForOrigin', { origin: siteOrigin, quotaSize: 1 });
    await openPage(tab);
    const note = () => tab.$eval('#storage-note', (element) => ({
      hidden: element.hidden,
      text: element.textContent,
      inView: element.getBoundingClientRect().bottom <= window.innerHeight,
    }));
    let input = '\nSAVE\n3refused\n';
    await typeStep(input, tab);
    await stored(tab);
    let shown = await note();
    assert.ok(!shown.hidden && shown.inView && /refused to store savegam3\.DAT/.test(shown.text), JSON.stringify(shown));
    input += 'SAVE\n5refused again\n';
    await typeStep('SAVE\n5refused again\n', tab);
    await stored(tab);
    shown = await note();
    assert.ok(!shown.hidden && /savegam5\.DAT/.test(shown.text), JSON.stringify(shown));
    // Room again: the next store keeps both saves, and the note goes.
    await session.send('Storage.overrideQuotaForOrigin', { origin: siteOrigin });
    input += 'LOOK\n';
    await typeStep('LOOK\n', tab);
    await stored(tab);
    assert.equal((await note()).hidden, true);
    // Site data cleared while the tab is open: a save made afterwards is
    // kept, though the browser turns away the first opening after it.
    await session.send('Storage.clearDataForOrigin', { origin: siteOrigin, storageTypes: 'indexeddb' });
    await tab.evaluate(() => { window.turnAwayOpening = true; });
    input += 'SAVE\n6after clearing\n';
    await typeStep('SAVE\n6after clearing\n', tab);
    await stored(tab);
    await tab.reload({ waitUntil: 'load' });
    await settle(tab);
    await tab.click('#screen');
    const saved = runLinux(input).files['savegam6.DAT'];
    await playAndCompare('\nRESTORE\n6', { tab, setup: { 'savegam6.DAT': saved } });
    assert.deepEqual(await tab.$$eval('#file-list button', (buttons) => buttons.map((button) => button.dataset.download).filter(Boolean)),
      ['savegam6.DAT'], 'the saves from before the clearing are gone, the later one is kept');
    await context.close();
  });

  test('Ctrl+V pastes a line into the game, and Ctrl+C copies what is selected on the screen', async () => {
    await openPage();
    await typeStep('\n');
    await page.evaluate(() => navigator.clipboard.writeText('LOOK\n'));
    await pressWithControl('KeyV', 'paste');
    await settle();
    let linux = '\nLOOK\n';
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux(linux).screen), 'after pasting LOOK');
    // Double-click the first word of the room's line, copy it, paste it back as a command.
    const screen = await screenOfPage();
    const row = screen.lastIndexOf('>LOOK') + 1;
    const word = screen[row].split(' ')[0];
    const box = await page.$eval('#screen .xterm-screen', (element) => element.getBoundingClientRect().toJSON());
    await page.mouse.click(box.x + box.width / COLUMNS, box.y + (row + 0.5) * (box.height / ROWS), { count: 2 });
    await pressWithControl('KeyC', 'copy');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), word);
    await pressWithControl('KeyV', 'paste');
    await typeStep('\n');
    linux += word + '\n';
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux(linux).screen), `after pasting ${word}`);
    // Typing after a click beside the screen reaches the game.
    await page.click('h1');
    await typeStep('INVENTORY\n');
    linux += 'INVENTORY\n';
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux(linux).screen), 'typed after a click on the heading');
  });

  test('a save can be deleted from the page, one saved over an upload too, in every tab; an upload larger than any game file is refused at once', async () => {
    // The game saves over an uploaded save, while a second tab is open.
    await upload(8, fs.readFileSync(path.join(REPO, 'tests/world/scripts/death_in_the_dark.setup/STARTUP.DAT')));
    await typeStep('SAVE\n8to delete\n');
    await stored();
    const other = await browser.newPage();
    await other.setViewport({ width: 1000, height: 900 });
    watch(other);
    await openPage(other);
    await page.bringToFront();
    dialogs.seen = [];
    await page.click('#file-list button[data-delete="savegam8.DAT"]');
    await page.waitForFunction(() => !document.querySelector('#file-list button[data-download="savegam8.DAT"]'));
    assert.deepEqual(dialogs.seen, ['confirm']);
    await page.click('#screen');
    await typeStep('RESTORE\n8');
    assert.ok((await screenOfPage()).includes('No such position is on file.'));
    // The other tab drops it from its list at once, and after a reload its game finds no save there.
    await other.waitForFunction(() => !document.querySelector('#file-list button[data-download="savegam8.DAT"]'));
    await openPage(other);
    await typeStep('\nRESTORE\n8', other);
    assert.ok((await screenOfPage(other)).includes('No such position is on file.'), 'deleted in the other tab');
    await other.close();
    await page.bringToFront();

    const huge = path.join(scratch, 'huge.DAT');
    fs.writeFileSync(huge, Buffer.alloc((16 << 20) + 1, 'x'));
    const listed = await page.$$eval('#file-list button', (buttons) => buttons.map((button) => button.textContent));
    await page.select('#upload-slot', '9');
    await (await page.$('#upload-file')).uploadFile(huge);
    await page.waitForFunction(() => /not kept: it is larger than 16 MB/.test(document.getElementById('upload-result').textContent));
    assert.deepEqual(await page.$$eval('#file-list button', (buttons) => buttons.map((button) => button.textContent)), listed);

    await stored();
    await page.reload({ waitUntil: 'load' });
    await settle();
    assert.equal(await page.$('#file-list button[data-download="savegam8.DAT"]'), null, 'still deleted after a reload');
  });

  test('leaving the page with play since the last save asks first', async () => {
    await page.click('#screen');
    await typeStep('\nLOOK\n');
    dialogs.seen = [];
    dialogs.answer = 'dismiss';
    await page.evaluate(() => setTimeout(() => location.reload()));
    await until(() => dialogs.seen.length > 0);
    dialogs.answer = 'accept';
    assert.deepEqual(dialogs.seen, ['beforeunload']);
    assert.deepEqual(await screenOfPage(), screenAfter(runLinux('\nLOOK\n').screen), 'the game goes on after staying');
    await typeStep('SAVE\n1before leaving\n');
    await stored();
    await page.reload({ waitUntil: 'load' });
    assert.deepEqual(dialogs.seen, ['beforeunload'], 'no question once saved');
    await settle();
  });

  test('a first visit loads at most 300 KB, a reload at most 10 KB (only the version check), and a new version is taken on the next visit', async (t) => {
    const { context, tabs: [tab] } = await freshProfile(1);
    const introduction = screenAfter(runLinux('').screen);
    const intro = async () => {
      await settle(tab);
      const shownAt = await tab.evaluate(() => performance.now());
      assert.deepEqual(await screenOfPage(tab), introduction);
      return Math.round(shownAt);
    };
    let start = bytesServed();
    served.paths = [];
    await tab.goto(siteUrl, { waitUntil: 'load' });
    const firstTime = await intro();
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const firstVisit = bytesServed() - start;

    start = bytesServed();
    const firstVisitPaths = served.paths;
    served.paths = [];
    await tab.reload({ waitUntil: 'load' });
    const reloadTime = await intro();
    await until(() => served.paths.includes('/sw.js'));
    const reload = bytesServed() - start;
    t.diagnostic(`first visit ${firstVisit} bytes (${firstVisitPaths.join(' ')}), introduction at ${firstTime} ms; reload ${reload} bytes (${served.paths.join(' ')}), introduction at ${reloadTime} ms`);
    assert.ok(firstVisit <= 300 * 1024, `first visit: ${firstVisit} bytes`);
    assert.deepEqual(firstVisitPaths, [...new Set(firstVisitPaths)], 'the offline copy is made without fetching a file again');
    assert.deepEqual([...new Set(served.paths)], ['/sw.js'], 'a reload asks only for the version');
    assert.ok(reload <= 10 * 1024, `reload: ${reload} bytes`);

    // A new version of the page: the next visit still shows the kept one
    // while the new one is fetched, and the visit after shows the new one.
    const style = () => tab.evaluate(() => fetch('page.css').then((response) => response.text()));
    const kept = await style();
    const keptVersions = await tab.evaluate(() => caches.keys());
    fs.appendFileSync(path.join(servedSite, 'page.css'), '/* a new version */\n');
    assert.equal(spawnSync(process.execPath, [path.join(REPO, 'web/finish-site.js'), servedSite]).status, 0);
    await tab.reload({ waitUntil: 'load' });
    await settle(tab);
    assert.equal(await style(), kept, 'the kept version until the next visit');
    await tab.waitForFunction((old) => caches.keys().then((keys) => keys.length === 1 && !old.includes(keys[0])), {}, keptVersions);
    await tab.reload({ waitUntil: 'load' });
    await settle(tab);
    assert.equal(await style(), kept + '/* a new version */\n', 'the new version on the next visit');
    await context.close();
  });

  test('once loaded, the page starts again with its server gone', async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    server = null;
    await openPage();
    await playAndCompare('\nLOOK\n');
  });
});
