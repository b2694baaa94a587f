// A small static file server for the page: serves one folder on 127.0.0.1.
// Usage: node serve.js FOLDER [PORT]   (port 0 picks a free one)
// Prints "Serving FOLDER at http://127.0.0.1:PORT/" once it listens.
//
// As any static server can: a file's brotli or gzip copy beside it (made
// when the page is built) is sent to a browser that takes it, and a browser
// that has the file already is told it has not changed (ETag, 304).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The copy of `file` to send for the request's Accept-Encoding: [encoding, file].
function chooseCopy(file, acceptEncoding) {
  const accepted = (acceptEncoding || '').split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, suffix] of ENCODINGS) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) return [encoding, file + suffix];
  }
  return ['', file];
}

function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const [encoding, copy] = chooseCopy(file, request.headers['accept-encoding']);
    fs.stat(copy, (statError, stat) => {
      if (statError || !stat.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
        return;
      }
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}${encoding ? '-' + encoding : ''}"`,
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      if (request.headers['if-none-match'] === headers.ETag) {
        response.writeHead(304, headers).end();
        return;
      }
      fs.readFile(copy, (error, data) => {
        if (error) {
          response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
          return;
        }
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : data);
      });
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('Usage: node serve.js FOLDER [PORT]');
    process.exit(2);
  }
  serve(folder, Number(process.argv[3] || 8080)).then((server) => {
    console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/`);
  });
}
