#!/usr/bin/env node
// Serves the browser build: node web/serve.js SITE_DIR [--lan] [--port N]
// 127.0.0.1 by default: a secure context, where the service worker and persistent
// storage work. --lan listens on every interface so a phone on the same network
// can play, as an insecure page (no offline play, storage the browser may evict).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Resolves a request path inside `root`, or null for anything outside it.
function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split('?')[0]);
  } catch (e) {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize('/' + name));
  return file.startsWith(root + path.sep) ? file : null;
}

function createServer(root) {
  root = path.resolve(root);
  return http.createServer((req, res) => {
    const file = fileFor(root, req.url);
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405).end();
      return;
    }
    fs.stat(file || '', (err, stat) => {
      if (!file || err || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',  // a rebuild shows at the next load
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
}

// Listens on `host`:`port` (0: any free port); resolves with the port used.
function listen(server, host, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server.address().port));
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

module.exports = { createServer, listen };
if (require.main === module) {
  main(process.argv).catch((e) => {
    console.error('serve.js: ' + e.message);
    process.exit(2);
  });
}
