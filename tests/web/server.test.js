// The server of ./run.sh --web, as its own process, under hostile requests: a
// small site with the traps in it (a symlink out, an unreadable file, a file
// that vanishes once chosen), each request sent as raw bytes so nothing on the
// way tidies it; each gets its status and the server answers the next one.
//   node --test server.test.js
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { after, before, describe, test } = require('node:test');

const SERVE = path.resolve(__dirname, '../../web/server/serve.js');
const HOSTING = path.resolve(__dirname, '../../web/HOSTING.md');
// As root every file is readable: the server runs as nobody so a mode of 000 bites.
// Nobody may not reach the checkout (a clone in a private folder), so it runs a
// copy of the server kept in the scratch folder.
const NOBODY = process.getuid && process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};

const INDEX = '<!doctype html><title>site</title>\n';
const PAGE = 'console.log("page");\n'.repeat(64);

// scratch/site is served; scratch/secret.txt lies beside it, outside.
function makeSite() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vellura-serve-'));
  const site = path.join(scratch, 'site');
  const write = (name, data) => fs.writeFileSync(path.join(site, name), data);
  fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
  fs.writeFileSync(path.join(scratch, 'secret.txt'), 'secret\n');
  write('index.html', INDEX);
  write('page.js', PAGE);
  write('page.js.gz', zlib.gzipSync(PAGE));
  write('page.js.br', zlib.brotliCompressSync(PAGE));
  write('vellura.wasm', Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  write('vellura.data', 'data');
  write('icons/icon-192.png', 'png');
  write('manifest.webmanifest', '{}');
  write('.hidden', 'dotfile');
  write('locked.js', 'locked');
  write('vanishing.js', 'vanishing');
  fs.symlinkSync('../secret.txt', path.join(site, 'out.txt'));
  fs.symlinkSync(path.join(scratch, 'secret.txt'), path.join(site, 'absolute.txt'));
  fs.symlinkSync('..', path.join(site, 'up'));
  fs.symlinkSync('../secret.txt', path.join(site, 'manifest.webmanifest.br'));  // a compressed copy that leads out
  fs.symlinkSync('index.html', path.join(site, 'alias.html'));  // inside the site: served
  fs.chmodSync(path.join(site, 'locked.js'), 0o000);
  if (NOBODY.uid !== undefined) {
    for (const name of ['', 'icons', ...fs.readdirSync(site)]) fs.lchownSync(path.join(site, name), NOBODY.uid, NOBODY.gid);
  }
  fs.chmodSync(scratch, 0o755);
  let serve = SERVE;
  if (NOBODY.uid !== undefined) {
    fs.cpSync(path.dirname(SERVE), path.join(scratch, 'server'), { recursive: true });
    serve = path.join(scratch, 'server', path.basename(SERVE));
  }
  // Loaded into the server: vanishing.js is removed in the moment between
  // choosing it and opening it.
  const hook = path.join(scratch, 'vanish.js');
  fs.writeFileSync(hook, `const fs = require('fs');
const open = fs.createReadStream;
fs.createReadStream = function (file, ...rest) {
  if (String(file).endsWith('vanishing.js')) fs.rmSync(file, { force: true });
  return open.call(this, file, ...rest);
};
`);
  return { scratch, site, hook, serve };
}

// Starts serve.js; resolves with the process and its port once it listens.
function startServer(serve, site, hook, args = []) {
  const server = spawn(process.execPath, ['--require', hook, serve, site, '--port', '0', ...args],
                       { stdio: ['ignore', 'pipe', 'pipe'], ...NOBODY });
  server.stderr.setEncoding('utf8');
  server.stderr.on('data', (chunk) => { server.errors = (server.errors || '') + chunk; });
  return new Promise((resolve, reject) => {
    let out = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`serve.js stopped (${code}): ${out}${server.errors || ''}`)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve({ server, port: Number(m[1]) });
    });
  });
}

// Sends `head` (the request line and headers, CRLF-separated, no blank line)
// as raw bytes and resolves with the status, the headers and the body; status
// null where the server closed without an answer.
function rawRequest(port, head, host = '127.0.0.1') {
  return new Promise((resolve) => {
    const chunks = [];
    const socket = net.connect(port, host);
    const done = (error) => {
      const text = Buffer.concat(chunks).toString('latin1');
      const m = /^HTTP\/1\.1 (\d{3})/.exec(text);
      const [top, ...bodyParts] = text.split('\r\n\r\n');
      const headers = {};
      for (const line of top.split('\r\n').slice(1)) {
        const colon = line.indexOf(':');
        if (colon > 0) headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
      }
      resolve({ status: m ? Number(m[1]) : null, headers, body: bodyParts.join('\r\n\r\n'), error });
    };
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', (e) => { socket.destroy(); done(e.code); });
    socket.on('end', () => done(null));
    socket.write(`${head}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

const get = (target, headers = '') => `GET ${target} HTTP/1.1${headers ? '\r\n' + headers : ''}`;

// [what, request head, status, check of the answer]
const HOSTILE = [
  ['the page', get('/'), 200, (r) => assert.equal(r.body, INDEX)],
  ['a NUL', get('/%00'), 400],
  ['a NUL after a name', get('/index.html%00.png'), 400],
  ['a stray %', get('/%'), 400],
  ['overlong UTF-8 dots', get('/%c0%ae%c0%ae/secret.txt'), 400],
  ['overlong UTF-8 slash', get('/..%c0%afsecret.txt'), 400],
  ['../', get('/../secret.txt'), 404],
  ['../ deep', get('/icons/../../../secret.txt'), 404],
  ['%2e%2e/', get('/%2e%2e/secret.txt'), 404],
  ['%2e%2e%2f', get('/%2e%2e%2fsecret.txt'), 404],
  ['..%2f', get('/..%2fsecret.txt'), 404],
  ['..%5c', get('/..%5csecret.txt'), 404],
  ['..\\', get('/..\\secret.txt'), 404],
  ['double-encoded', get('/%252e%252e%252fsecret.txt'), 404],
  ['an absolute URL', get('http://127.0.0.1/../secret.txt'), 400],
  ['a symlink out', get('/out.txt'), 404],
  ['an absolute symlink out', get('/absolute.txt'), 404],
  ['through a symlinked folder', get('/up/secret.txt'), 404],
  ['a symlink inside the site', get('/alias.html'), 200, (r) => assert.equal(r.body, INDEX)],
  ['a compressed copy that leads out', get('/manifest.webmanifest', 'Accept-Encoding: br'), 200, (r) => {
    assert.equal(r.body, '{}');
    assert.equal(r.headers['content-encoding'], undefined);
  }],
  ['a dotfile', get('/.hidden'), 404],
  ['a folder', get('/icons'), 404],
  ['a folder with its slash', get('/icons/'), 404],
  ['an unreadable file', get('/locked.js'), 500],
  ['a file removed once chosen', get('/vanishing.js'), 404],
  ['a file removed before', get('/vanishing.js'), 404],
  ['an unsatisfiable range', get('/page.js', 'Range: bytes=50-2'), 416],
  ['a malformed range', get('/page.js', 'Range: bytes=-1--1'), 200],
  ['huge headers', get('/', 'X-Big: ' + 'a'.repeat(100_000)), 431],
  ['a huge path', get('/' + 'a'.repeat(100_000)), 431],
  ['a protocol upgrade', get('/', 'Upgrade: websocket\r\nConnection: Upgrade'), 200],
  ['a header with a NUL', get('/', 'X-Nul: a\0b'), 400],
  ['no HTTP at all', 'NOT A REQUEST', 400],
  ...['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS', 'TRACE', 'PROPFIND', 'BREW'].map((m) => [m, `${m} / HTTP/1.1`, m === 'BREW' ? 400 : 405]),
  ['CONNECT', 'CONNECT 127.0.0.1:22 HTTP/1.1', 405],
  ['OPTIONS *', 'OPTIONS * HTTP/1.1', 405],
  ['HEAD', 'HEAD /page.js HTTP/1.1', 200, (r) => assert.equal(r.body, '')],
];

let scratch;
let site;
let hook;
let serve;
let server;
let port;

before(async () => {
  ({ scratch, site, hook, serve } = makeSite());
  ({ server, port } = await startServer(serve, site, hook));
});

after(() => {
  if (server) server.kill();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

describe('the server of ./run.sh --web', () => {
  test('answers each hostile request with its status, and the next request as ever', async () => {
    for (const [what, head, status, check] of HOSTILE) {
      const r = await rawRequest(port, head);
      assert.equal(r.status, status, `${what}: ${r.error || ''} ${r.body}`);
      if (check) check(r);
      if (status === 405) assert.equal(r.headers.allow, 'GET, HEAD', what);
      const next = await rawRequest(port, get('/index.html'));
      assert.equal(next.status, 200, `after ${what}: the server answers (${next.error}) ${server.errors || ''}`);
    }
    assert.equal(server.exitCode, null);
    assert.equal(server.errors, undefined, 'nothing went to the log');
  });

  test('sends the compressed copy the browser takes, with the type of the file it stands for', async () => {
    const cases = [
      ['br, gzip', 'br', zlib.brotliDecompressSync],
      ['gzip, deflate', 'gzip', zlib.gunzipSync],
      ['gzip, br;q=0', 'gzip', zlib.gunzipSync],
      ['identity', undefined, (b) => b],
    ];
    for (const [acceptEncoding, encoding, decode] of cases) {
      const r = await rawRequest(port, get('/page.js', `Accept-Encoding: ${acceptEncoding}`));
      assert.equal(r.status, 200, acceptEncoding);
      assert.equal(r.headers['content-encoding'], encoding, acceptEncoding);
      assert.equal(r.headers['content-type'], 'text/javascript; charset=utf-8');
      assert.equal(r.headers.vary, 'Accept-Encoding');
      assert.equal(decode(Buffer.from(r.body, 'latin1')).toString(), PAGE, acceptEncoding);
    }
  });

  test('sends the types, nosniff and the Content-Security-Policy of HOSTING.md with every answer', async () => {
    const policy = /^\s*Content-Security-Policy: (.+)$/m.exec(fs.readFileSync(HOSTING, 'utf8'))[1].trim();
    const types = {
      '/': 'text/html; charset=utf-8', '/vellura.wasm': 'application/wasm', '/vellura.data': 'application/octet-stream',
      '/manifest.webmanifest': 'application/manifest+json', '/icons/icon-192.png': 'image/png', '/nothing': null,
    };
    for (const [target, type] of Object.entries(types)) {
      const r = await rawRequest(port, get(target, 'Accept-Encoding: br, gzip'));
      if (type) assert.equal(r.headers['content-type'], type, target);
      assert.equal(r.headers['x-content-type-options'], 'nosniff', target);
      assert.equal(r.headers['content-security-policy'], policy, target);
    }
  });

  test('listens on 127.0.0.1 only, and on every interface with --lan', async () => {
    // 127.0.0.2 is this machine too, but not the address a loopback-only server listens on.
    assert.equal((await rawRequest(port, get('/'), '127.0.0.2')).error, 'ECONNREFUSED');
    const lan = await startServer(serve, site, hook, ['--lan']);
    try {
      assert.equal((await rawRequest(lan.port, get('/'), '127.0.0.2')).status, 200);
    } finally {
      lan.server.kill();
    }
  });
});
