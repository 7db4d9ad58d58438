// The browser build as ./run.sh --web serves it, on a free port of 127.0.0.1,
// with one headless Chromium for a test file's tests.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { launchBrowser } = require('./browser');
const { createServer, listen } = require('../../web/server/serve');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.resolve(process.env.VELLURA_WEB_SITE || path.join(ROOT, 'build/web/site'));
const SHOTS = path.resolve(process.env.VELLURA_WEB_SHOTS || path.join(SITE, '..', 'screenshots'));

async function startServedGame() {
  assert.ok(fs.existsSync(path.join(SITE, 'vellura.wasm')), `no browser build in ${SITE}: run web/build.sh`);
  fs.mkdirSync(SHOTS, { recursive: true });
  const server = createServer(SITE);
  const url = `http://127.0.0.1:${await listen(server, '127.0.0.1', 0)}/`;
  return { server, url, browser: await launchBrowser() };
}

async function stopServedGame(served) {
  if (!served) return;
  await served.browser.close();
  served.server.close();
}

module.exports = { ROOT, SITE, SHOTS, startServedGame, stopServedGame };
