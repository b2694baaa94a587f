'use strict';
// The page in a real browser: headless Chromium types into the page's
// terminal key by key, and every screen must equal the Linux game's screen
// for the same input (its output on a pipe, cut at the last screen clear and
// laid out on 80 columns and 25 rows). Saves must survive a reload, and the
// transcript and saves download and upload as the page offers them.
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
const downloads = path.join(scratch, 'downloads');

async function settle() {
  await page.waitForFunction(() => window.shardkeepPage && window.shardkeepPage.settled(), { timeout: 30000, polling: 5 });
}

async function screenOfPage() {
  const lines = await page.evaluate(() => window.shardkeepPage.screenLines());
  return lines.map((line) => line.trimEnd());
}

// Types one step key by key (a line end is the Enter key) and waits until the
// game has read it all and drawn its answer.
async function typeStep(step) {
  for (const character of step) {
    if (character === '\n') await page.keyboard.press('Enter');
    else await page.keyboard.type(character);
  }
  await settle();
}

// Types `input` step by step into the page; after each step the page's screen
// must equal the Linux game's after the same input so far. `before` is input
// the page has had already in this run, `setup` the Linux game's files.
async function playAndCompare(input, { before = '', setup = {} } = {}) {
  let sofar = before;
  for (const step of stepsOf(input)) {
    await typeStep(step);
    sofar += step;
    const expected = screenAfter(runLinux(sofar, setup).screen);
    assert.deepEqual(await screenOfPage(), expected, `screen after typing ${JSON.stringify(sofar.slice(-60))}`);
  }
  return runLinux(sofar, setup);
}

async function openPage() {
  await page.goto(siteUrl, { waitUntil: 'load' });
  await settle();
  await page.click('#screen');
}

async function endedText() {
  await page.waitForSelector('#ended:not([hidden])', { timeout: 30000 });
  return page.evaluate(() => ({
    text: document.getElementById('ended-text').textContent,
    report: document.getElementById('error-report').hidden ? '' : document.getElementById('error-report').textContent,
  }));
}

async function download(name) {
  const target = path.join(downloads, name);
  fs.rmSync(target, { force: true });
  await page.click(`#file-list button[data-file="${name}"]`);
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
  await page.click('#screen');
}

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no page at ${SITE}: build it first`);
  assert.ok(fs.existsSync(BINARY), `no Linux game at ${BINARY}: build it first`);
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.mkdirSync(downloads);
  server = await serve(SITE, 0);
  siteUrl = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic', '--disable-default-apps', '--disable-extensions'],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  page.on('pageerror', (error) => console.error('page error:', error));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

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
      { keys: [...'LOOK\u65e5\u672c', 'Backspace', 'Backspace', 'Enter'], same: 'LOOK\n' },
      { keys: [...'x'.repeat(100), 'Escape', ...'LOOK', 'Enter'], same: 'LOOK\n' },
      { keys: [...'SAVE', 'Enter', 'Alt+5', 'F5', '0', 'Alt+Y', '4', ...'keys', 'Enter'], same: 'SAVE\n4keys\n' },
    ];
    let sofar = '';
    for (const row of rows) {
      for (const key of row.keys) {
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
      assert.deepEqual(await screenOfPage(), screenAfter(runLinux(sofar).screen), `keys ${row.keys.join(' ')}`);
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

  test('control bytes in a save are shown visibly, never acted on by the page\'s terminal', async () => {
    const lines = savedByLinux.toString('latin1').split('\r\n');
    lines[104] = 'SAVED \x1b]0;TITLE\x07\x1b[2J';  // the comment line
    await upload(6, Buffer.from(lines.join('\r\n'), 'latin1'));
    const title = await page.title();
    await typeStep('\nRESTORE\n6');
    const screen = await screenOfPage();
    assert.ok(screen.includes('The comment was: SAVED ^[]0;TITLE^G^[[2J'), screen.join('\n'));
    assert.equal(await page.title(), title);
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
