// Finishes the built page in FOLDER: writes the page's version and the list
// of its files into the service worker, then puts a gzip and a brotli copy
// beside every file that compresses, for a server to send to browsers that
// take them. Usage: node finish-site.js FOLDER
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const WORKER = 'sw.js';
const COMPRESSED = /\.(gz|br)$/;
// Files no visit loads: kept on the server, not in the browser.
const NOT_KEPT = new Set([WORKER, 'xterm-LICENSE.txt']);
const COMPRESSIBLE = /\.(html|css|js|wasm|txt|svg|json)$/;

const folder = path.resolve(process.argv[2] || '');
const names = fs.readdirSync(folder, { recursive: true })
  .filter((name) => !COMPRESSED.test(name) && fs.statSync(path.join(folder, name)).isFile())
  .map((name) => name.split(path.sep).join('/'))
  .sort();

const digest = crypto.createHash('sha256');
for (const name of names.filter((name) => name !== WORKER)) {
  digest.update(name + '\0').update(fs.readFileSync(path.join(folder, name)));
}
const kept = names.filter((name) => !NOT_KEPT.has(name)).map((name) => (name === 'index.html' ? './' : name));
const site = { version: digest.digest('hex').slice(0, 16), files: kept };
const workerFile = path.join(folder, WORKER);
const worker = fs.readFileSync(workerFile, 'utf8');
const filled = worker.replace(/^const SITE = .*;$/m, () => `const SITE = ${JSON.stringify(site)};`);
if (filled === worker) throw new Error(`${WORKER} has no line "const SITE = ...;" to fill in`);
fs.writeFileSync(workerFile, filled);

for (const name of names.filter((name) => COMPRESSIBLE.test(name))) {
  const file = path.join(folder, name);
  const bytes = fs.readFileSync(file);
  const copies = {
    gz: zlib.gzipSync(bytes, { level: 9 }),
    br: zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }),
  };
  for (const [suffix, copy] of Object.entries(copies)) {
    if (copy.length < bytes.length) fs.writeFileSync(`${file}.${suffix}`, copy);
    else fs.rmSync(`${file}.${suffix}`, { force: true });
  }
}
