#!/usr/bin/env node
// Serves the browser build: node web/server/serve.js SITE_DIR [--lan] [--port N]
// 127.0.0.1 by default: a secure context, where the service worker and persistent
// storage work. --lan listens on every interface so a phone on the same network
// can play, as an insecure page (no offline play, storage the browser may evict).
//
// serve-static answers conditional and range requests and turns a file that
// cannot be opened into a status; this file only picks which file of the site
// answers (the .br or .gz copy web/build.sh made, where the browser takes it),
// and no request, however malformed, ends the process.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const serveStatic = require('serve-static');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The page loads only its own files and compiles WebAssembly; HOSTING.md asks
// hosts for the same line.
const POLICY = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
               "connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'self'; " +
               "frame-ancestors 'none'";

const METHODS = 'GET, HEAD';

// The headers every answer keeps, an error too.
const KEPT = new Set(['x-content-type-options', 'content-security-policy']);

// The best first: brotli is the smaller.
const ENCODINGS = [{ encoding: 'br', suffix: '.br' }, { encoding: 'gzip', suffix: '.gz' }];

// The decoded, normalised path of a request ('..' stops at the site's root), or
// null where it cannot be decoded (a stray %, overlong UTF-8) or holds a NUL.
function sitePath(url) {
  const raw = url.split(/[?#]/)[0];
  if (!raw.startsWith('/')) return null;
  let name;
  try {
    name = decodeURIComponent(raw);
  } catch (e) {
    return null;
  }
  if (name.includes('\0')) return null;
  name = path.posix.normalize(name);
  return name.endsWith('/') ? name + 'index.html' : name;
}

// The real path of a regular file of the site, or null: a symlink may lead
// only to another file inside the site.
function siteFile(root, name) {
  try {
    const file = fs.realpathSync(path.join(root, name));
    return file.startsWith(root + path.sep) && fs.statSync(file).isFile() ? file : null;
  } catch (e) {
    return null;
  }
}

// Whether an Accept-Encoding header takes `encoding` (named, and not at q=0).
function accepts(header, encoding) {
  return (header || '').split(',').some((part) => {
    const [name, ...params] = part.split(';').map((s) => s.trim().toLowerCase());
    const q = params.find((p) => p.startsWith('q='));
    return name === encoding && !(q && Number(q.slice(2)) === 0);
  });
}

// The file that answers for `name`: its best compressed copy the browser takes,
// else the file itself; null where the site has no such file.
function chooseFile(root, name, acceptEncoding) {
  const plain = siteFile(root, name);
  if (!plain) return null;
  for (const { encoding, suffix } of ENCODINGS) {
    const copy = accepts(acceptEncoding, encoding) && siteFile(root, name + suffix);
    if (copy) return { file: copy, encoding };
  }
  return { file: plain, encoding: null };
}

// A short plain-text answer in place of whatever the file's answer had set,
// or the connection cut where that answer had begun.
function answer(res, status, headers = {}) {
  if (res.headersSent) {
    res.destroy();
    return;
  }
  for (const name of res.getHeaderNames()) if (!KEPT.has(name)) res.removeHeader(name);
  const body = `${status} ${http.STATUS_CODES[status]}\n`;
  res.writeHead(status, { ...headers, 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length });
  res.end(body);
}

function handle(root, files, req, res) {
  res.setHeader('X-Content-Type-Options', 'nosniff');
  res.setHeader('Content-Security-Policy', POLICY);
  if (req.method !== 'GET' && req.method !== 'HEAD') return answer(res, 405, { Allow: METHODS });
  const name = sitePath(req.url);
  if (name === null) return answer(res, 400);
  const chosen = chooseFile(root, name, req.headers['accept-encoding']);
  if (!chosen) return answer(res, 404);
  res.setHeader('Content-Type', TYPES[path.extname(name)] || 'application/octet-stream');
  res.setHeader('Cache-Control', 'no-cache');  // a rebuild shows at the next load
  res.setHeader('Vary', 'Accept-Encoding');
  if (chosen.encoding) res.setHeader('Content-Encoding', chosen.encoding);
  req.url = '/' + path.relative(root, chosen.file).split(path.sep).map(encodeURIComponent).join('/');
  // Gone since it was chosen (404) or unreadable (500): serve-static's status.
  files(req, res, (err) => answer(res, (err && err.status) || 500, (err && err.headers) || {}));
}

function createServer(siteDir) {
  const root = fs.realpathSync(siteDir);
  const files = serveStatic(root, { fallthrough: false, redirect: false, index: false, cacheControl: false });
  const server = http.createServer((req, res) => {
    req.on('error', () => res.destroy());
    res.on('error', () => res.destroy());
    try {
      handle(root, files, req, res);
    } catch (e) {
      console.error(`serve.js: ${req.method} ${req.url}: ${e.stack}`);
      answer(res, 500);
    }
  });
  // CONNECT is no request for a file; unanswered, Node would only drop the connection.
  server.on('connect', (req, socket) => {
    socket.on('error', () => socket.destroy());
    socket.end(`HTTP/1.1 405 Method Not Allowed\r\nAllow: ${METHODS}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
  });
  return server;
}

// Listens on `host`:`port` (0: any free port); resolves with the port used.
function listen(server, host, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      server.on('error', (e) => console.error('serve.js: ' + e.message));  // a failed accept (EMFILE) is no exit
      resolve(server.address().port);
    });
  });
}

function lanAddresses() {
  return Object.values(os.networkInterfaces()).flat()
      .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

function parseArgs(args) {
  const options = { root: null, lan: false, port: 8000, portGiven: false };
  for (let i = 0; i < args.length; ++i) {
    const a = args[i];
    if (a === '--lan') {
      options.lan = true;
    } else if (a === '--port') {
      const port = Number(args[++i]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error('--port needs a port number');
      options.port = port;
      options.portGiven = true;
    } else if (!a.startsWith('--') && options.root === null) {
      options.root = a;
    } else {
      throw new Error(`unknown argument '${a}' (serve.js SITE_DIR [--lan] [--port N])`);
    }
  }
  if (!options.root || !fs.existsSync(path.join(options.root, 'index.html')))
    throw new Error('give the site folder (the one web/build.sh makes)');
  return options;
}

async function main(argv) {
  const { root, lan, port: wanted, portGiven } = parseArgs(argv.slice(2));
  const server = createServer(root);
  const host = lan ? '0.0.0.0' : '127.0.0.1';
  let port;
  try {
    port = await listen(server, host, wanted);
  } catch (e) {
    if (e.code !== 'EADDRINUSE' || portGiven) throw e;
    port = await listen(server, host, 0);  // the usual port is taken: any free one
  }
  console.log(`Vellura: http://127.0.0.1:${port}/   (developer menu: http://127.0.0.1:${port}/?developer=1)`);
  if (lan) {
    for (const a of lanAddresses()) console.log(`  on the local network: http://${a}:${port}/`);
    console.log('  On another device the page is not a secure context: no offline play (service worker)\n' +
                '  and no persistent storage, so the browser may clear the progress. Ctrl+C stops.');
  } else {
    console.log('  Ctrl+C stops.');
  }
}

module.exports = { createServer, listen, POLICY };
if (require.main === module) {
  main(process.argv).catch((e) => {
    console.error('serve.js: ' + e.message);
    process.exit(2);
  });
}
