// The folder `./run.sh --web --dist` writes, hosted as a host would: Python's
// http.server, a plain static server that knows nothing of the game, with the
// Content-Security-Policy its HOSTING.md asks for.
//   node --test dist.test.js      (VELLURA_WEB_DIST: the folder web/dist.sh wrote)
'use strict';
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { after, before, describe, test } = require('node:test');

const { launchBrowser } = require('./browser');
const { GamePage, logPolicyBreaches } = require('./game_page');
const { PHONE, playStage1ByTouch } = require('./stage1');

const ROOT = path.resolve(__dirname, '../..');
const DIST = path.resolve(process.env.VELLURA_WEB_DIST || path.join(ROOT, 'build/web/dist'));
const SHOTS = path.join(path.resolve(process.env.VELLURA_WEB_SHOTS || path.join(DIST, '..', 'screenshots')), 'dist');
// Debian's, which tests/web/run.sh installs.
const PYTHON = process.env.VELLURA_PYTHON || '/usr/bin/python3';

function read(name) { return fs.readFileSync(path.join(DIST, name), 'utf8'); }

// The policy HOSTING.md tells a host to send.
function hostingPolicy() {
  const m = /^\s*Content-Security-Policy: (.+)$/m.exec(read('HOSTING.md'));
  assert.ok(m, 'HOSTING.md gives the Content-Security-Policy header');
  return m[1].trim();
}

// python3 -m http.server on a free port of 127.0.0.1; resolves with the process and its address.
function serveStatic(dir) {
  const server = spawn(PYTHON, ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';  // its request log, told only if it stops early
  server.stderr.on('data', (chunk) => { log = (log + chunk).slice(-2000); });
  return new Promise((resolve, reject) => {
    let out = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`http.server stopped (${code}): ${out}${log}`)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
  });
}

// Sends `policy` with the page itself and logs each breach of it to the console.
function underPolicy(policy) {
  return async (context, page) => {
    await logPolicyBreaches(context);
    await page.route('**/*', async (route) => {
      if (route.request().resourceType() !== 'document') return route.continue();
      const response = await route.fetch();
      return route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': policy } });
    });
  };
}

let server;
let url;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(DIST, 'index.html')), `no site in ${DIST}: run ./run.sh --web --dist ${DIST}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  ({ server, url } = await serveStatic(DIST));
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

describe('./run.sh --web --dist', () => {
  test('stops with the reason before any build where the folder is missing or cannot be written', () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vellura-dist-'));
    const file = path.join(scratch, 'a-file');
    fs.writeFileSync(file, '');
    const cases = [
      { args: [], reason: /--dist needs the folder/ },
      { args: [path.join(scratch, 'no/such')], reason: /its parent folder does not exist/ },
      { args: [file], reason: /not a folder/ },
      { args: ['a-file'], reason: /not a folder/ },  // from where run.sh was started, not from the checkout
      { args: ['/proc'], reason: /not writable/ },  // refused even to root
      { args: [scratch, 'more'], reason: /takes only the folder/ },
    ];
    try {
      for (const { args, reason } of cases) {
        const run = spawnSync(path.join(ROOT, 'run.sh'), ['--web', '--dist', ...args], { cwd: scratch, encoding: 'utf8' });
        assert.equal(run.status, 2, `${args}: ${run.stderr}`);
        assert.match(run.stderr, new RegExp('^run\\.sh: .*' + reason.source), args.join(' '));
        assert.doesNotMatch(run.stdout, /web:|ninja|Linking/, 'nothing was built');
      }
      assert.deepEqual(fs.readdirSync(scratch), ['a-file'], 'no folder made, no probe left');
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });
});

describe('the site folder', () => {
  test('holds every file the service worker caches, each with gzip and brotli copies of the same bytes', () => {
    const listed = /const FILES = (\[[^\]]*\])/.exec(read('sw.js'));
    assert.ok(listed, 'sw.js lists the files it caches');
    const files = JSON.parse(listed[1].replace(/'/g, '"')).filter((f) => f !== './');
    assert.ok(files.includes('vellura.wasm') && files.includes('vellura.data'), files.join(', '));
    for (const file of ['HOSTING.md', 'sw.js', ...files]) assert.ok(fs.existsSync(path.join(DIST, file)), file);
    for (const file of [...files, 'sw.js'].filter((f) => !f.endsWith('.png'))) {
      const plain = fs.readFileSync(path.join(DIST, file));
      assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(DIST, file + '.gz'))).equals(plain), file + '.gz');
      assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(DIST, file + '.br'))).equals(plain), file + '.br');
    }
  });

  test("names the service worker's cache after the game's version and the build's hash", () => {
    const version = /project\(vellura VERSION (\S+)/.exec(fs.readFileSync(path.join(ROOT, 'CMakeLists.txt'), 'utf8'))[1];
    const cache = /const CACHE = '([^']*)'/.exec(read('sw.js'))[1];
    assert.match(cache, new RegExp(`^vellura-${version.replace(/\./g, '\\.')}-[0-9a-f]{16}$`));
  });
});

describe('the site folder on a plain static server', { timeout: 600_000 }, () => {
  test('plays stage 1 by touch under the Content-Security-Policy of HOSTING.md', async () => {
    const wasm = await fetch(url + 'vellura.wasm', { method: 'HEAD' });
    assert.equal(wasm.headers.get('content-type'), 'application/wasm', 'the server knows the type of .wasm');
    const log = await playStage1ByTouch(browser, url, SHOTS, underPolicy(hostingPolicy()));
    assert.deepEqual(log.filter((line) => /^csp: |^service worker: /.test(line)), []);
  });

  test('starts where the host sends the wasm with a wrong type', async () => {
    const wrongType = (context, page) => page.route('**/vellura.wasm', async (route) => {
      const response = await route.fetch();
      return route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
    });
    const game = await GamePage.open(browser, url, PHONE, wrongType);
    try {
      await game.waitForStage(0);
      assert.ok(game.log.some((line) => /falling back/i.test(line)), 'the page compiled the wasm after its download');
    } finally {
      await game.close();
    }
  });
});
