// The browser build played in Debian's Chromium (headless, software WebGL 2):
// stage 1 by touch (real touch events through the DevTools protocol) and by
// mouse, the progress in localStorage across a reload, a stroke thrown away at
// the canvas edge, the developer menu and the language from the address, the
// browser's own languages, the portrait lock asked of the browser, the
// pixel-ratio cap, the first frame after the loading screen, and the message
// where WebGL 2 is missing.
//   node --test game.test.js      (VELLURA_WEB_SITE: the folder web/build.sh made)
'use strict';
const assert = require('node:assert/strict');
const http = require('node:http');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const { SHOTS, startServedGame, stopServedGame } = require('./served_game');
const { GamePage, logPolicyBreaches } = require('./game_page');
const { PHONE, playStage1ByTouch, strokePixels } = require('./stage1');

// A desktop window wider than tall: the canvas is a portrait column in it.
const DESKTOP = { viewport: { width: 900, height: 600 }, deviceScaleFactor: 1 };

// The status of a GET whose path is sent exactly as given.
function rawStatus(rawPath) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    http.get({ hostname, port, path: rawPath }, (res) => {
      res.resume();
      resolve(res.statusCode);
    }).on('error', reject);
  });
}

let served;
let url;
let browser;

before(async () => {
  served = await startServedGame();
  ({ url, browser } = served);
});

after(() => stopServedGame(served));

describe('the browser build', { timeout: 600_000 }, () => {
  test('plays stage 1 by touch, keeps the progress in localStorage and builds stage 2 after a reload', async () => {
    // Under the server's own Content-Security-Policy, which nothing of the page breaks.
    const log = await playStage1ByTouch(browser, url, SHOTS, logPolicyBreaches);
    assert.deepEqual(log.filter((line) => /^csp: |^service worker: /.test(line)), []);
  });

  test('plays stage 1 with the mouse', async () => {
    const game = await GamePage.open(browser, url, DESKTOP);
    try {
      await game.waitForStage(0);
      const state = await game.waitUntilDrawable();
      await game.mouseStroke(strokePixels(state));
      await game.waitForMode('SUCCESS');
      await game.click();
      await game.waitForStoredStage(1);
    } finally {
      await game.close();
    }
  });

  test('?lang=ja plays stage 1 in Japanese; without it the browser\'s languages decide', async () => {
    const game = await GamePage.open(browser, url + '?lang=ja', DESKTOP);  // the browser itself speaks en-US
    try {
      await game.waitForStage(0);
      const state = await game.waitUntilDrawable();
      assert.equal(state.language, 'ja');
      const labels = (s) => Object.fromEntries(s.buttons.map((b) => [b.name, b.label]));
      assert.equal(labels(state).stages, 'ステージ');
      assert.equal(labels(state).settings, '設定');
      await game.mouseStroke(strokePixels(state));
      const flying = await game.until('the retry control in flight', (s) => s && labels(s).retry !== undefined);
      assert.equal(labels(flying).retry, 'もう一度');
      await game.page.screenshot({ path: path.join(SHOTS, 'play-ja.png') });
      await game.waitForMode('SUCCESS');
      await game.click();
      await game.waitForStoredStage(1);
    } finally {
      await game.close();
    }
    for (const [locale, language] of [['ja-JP', 'ja'], ['fr-FR', 'en']]) {
      const native = await GamePage.open(browser, url, { ...DESKTOP, locale });
      try {
        await native.waitForStage(0);
        assert.equal((await native.state()).language, language, locale);
      } finally {
        await native.close();
      }
    }
  });

  test('a stroke that leaves the canvas is thrown away, by touch and by mouse', async () => {
    for (const device of [PHONE, DESKTOP]) {
      const game = await GamePage.open(browser, url, device);
      try {
        await game.waitForStage(0);
        const state = await game.waitUntilDrawable();
        const [start, , end] = strokePixels(state);
        const middle = [(start[0] + end[0]) / 2, (start[1] + end[1]) / 2];
        const drag = device.hasTouch ? game.touchDrag() : game.mouseDrag();
        await drag.down(start);
        await drag.moveAlong(start, middle);
        const drawing = await game.state();
        assert.ok(drawing.helicopters[0].line_points > 0, 'the stroke lays points while on the canvas');
        await drag.leaveCanvas(middle);
        await game.waitFrames(2);
        assert.equal((await game.state()).helicopters[0].line_points, 0, 'leaving the canvas drops the stroke');
        await drag.up();
        await game.waitFrames(30);
        const after = await game.state();
        assert.equal(after.mode, 'IDLE', 'a dropped stroke does not start the flight');
        assert.equal(after.helicopters[0].line_points, 0);
      } finally {
        await game.close();
      }
    }
  });

  test('?developer=1 opens the developer menu instead of a stage', async () => {
    const game = await GamePage.open(browser, url + '?developer=1', PHONE);
    try {
      await game.waitFrames(90);
      await game.page.screenshot({ path: path.join(SHOTS, 'developer.png') });
      const state = await game.state();
      assert.equal(state.stage, null, 'no stage is built until one is picked in the menu');
      const normal = await GamePage.open(browser, url, PHONE);
      try {
        await normal.waitForStage(0);
      } finally {
        await normal.close();
      }
    } finally {
      await game.close();
    }
  });

  // Tab A clears stage 1 while tab B, opened before, still holds stage 0 and then
  // switches the music off: neither save erases the other's, B takes A's progress
  // in through the storage event, and after a reload both keys are there.
  test('two tabs of one origin keep each other\'s progress and settings', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const a = await GamePage.openIn(context, url);
      const b = await GamePage.openIn(context, url);
      await a.waitForStage(0);
      await b.waitForStage(0);
      // A key tab A never hears of (a page's own write fires no storage event in it):
      // its save must merge with what is stored, not write its own map alone.
      await a.page.evaluate(() => window.localStorage.setItem('vellura.store', '{"Best": 3}'));
      const drawable = await a.waitUntilDrawable();
      await a.touchStroke(strokePixels(drawable));
      await a.waitForMode('SUCCESS');
      await a.tap();
      await a.waitForStoredStage(1);
      const seen = await b.until('tab B to take in tab A\'s progress', (s) => s && s.stage_index === 1);
      assert.equal(seen.stage, 0, 'tab B still shows the stage it built');

      await b.waitUntilDrawable();
      await b.tapControl('settings');
      await b.tapControl('music');
      await b.until('tab B to switch the music off', (s) => s && s.sound.music_on === false);
      assert.deepEqual(await b.storedValues(), { Best: 3, Music_Enabled: 0, Stage_Index: 1, Stage_Stars_1: 3 });

      await a.reload();
      const after = await a.waitForStage(1);
      assert.equal(after.state.sound.music_on, false, 'tab A reloaded keeps tab B\'s setting');
      assert.equal(after.state.errors, 0);
      assert.deepEqual([...a.errors, ...b.errors], []);
    } finally {
      await context.close();
    }
  });

  test('plays where localStorage is refused (a private window), keeping the progress in memory', async () => {
    const refuse = (context) => context.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
      });
    });
    const game = await GamePage.open(browser, url, PHONE, refuse);
    try {
      await game.waitForStage(0);
      const state = await game.waitUntilDrawable();
      assert.equal(state.errors, 0, 'reading a refused store is no error');
      assert.equal(state.stage_index, 0);
    } finally {
      await game.close();
    }
  });

  test('draws at most two pixels per CSS pixel, and the loading screen gives way to the scene, not to black', async () => {
    const dense = { ...PHONE, deviceScaleFactor: 3 };
    // What the canvas holds as the page is told of the first frame (still unpresented).
    const sample = (context) => context.addInitScript(() => {
      let module;
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get() { return module; },
        set(m) {
          const told = m.onFirstFrame;
          if (told && !told.sampled) {
            m.onFirstFrame = function () {
              const canvas = document.getElementById('canvas');
              const gl = canvas.getContext('webgl2');
              const pixels = [];
              for (const [fx, fy] of [[0.25, 0.25], [0.5, 0.5], [0.75, 0.75], [0.5, 0.2]]) {
                const px = new Uint8Array(4);
                gl.readPixels(Math.floor(canvas.width * fx), Math.floor(canvas.height * fy), 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
                pixels.push(Array.from(px.slice(0, 3)));
              }
              window.firstFramePixels = pixels;
              return told.apply(this, arguments);
            };
            m.onFirstFrame.sampled = true;
          }
          module = m;
        },
      });
    });
    const game = await GamePage.open(browser, url + '?ratio=adaptive', dense, sample);
    try {
      const { state } = await game.waitForStage(0);
      assert.deepEqual(state.screen, [720, 1280], 'a ratio-3 phone draws at ratio 2');
      const pixels = await game.page.evaluate(() => window.firstFramePixels);
      assert.ok(pixels, 'the page was told of a first frame');
      const lit = pixels.filter(([r, g, b]) => r + g + b > 60);
      assert.ok(lit.length >= 3, `the first frame shown is the scene, not black: ${JSON.stringify(pixels)}`);
    } finally {
      await game.close();
    }
  });

  test('tells once, in a line on screen, that a full storage cannot keep the progress', async () => {
    const full = (context) => context.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    const game = await GamePage.open(browser, url, PHONE, full);
    try {
      await game.waitForStage(0);
      const state = await game.waitUntilDrawable();
      assert.equal(state.notice, null);
      await game.touchStroke(strokePixels(state));
      await game.waitForMode('SUCCESS');
      await game.tap();  // the progress is saved here, and the save fails
      const told = await game.until('the line that progress cannot be kept', (s) => s && s.notice !== null);
      assert.equal(told.notice, 'notice_storage');  // the dump names the line by its key
      await game.until('the next stage under the line', (s) => s && s.notice !== null && s.stage === 1 && s.mode === 'IDLE');
      await game.page.screenshot({ path: path.join(SHOTS, 'storage-full.png') });
      const next = await game.until('the line to go', (s) => s && s.notice === null && s.stage === 1);
      assert.equal(next.stage_index, 1, 'the progress is kept in memory');
      await game.tapControl('settings');
      await game.tapControl('music');  // another save that fails
      await game.until('the music to go off', (s) => s && s.sound.music_on === false);
      const after = await game.waitFrames(30);
      assert.equal(after.notice, null, 'told once');
      assert.equal(after.errors, 1, 'one error line for the run of failed saves');
    } finally {
      await game.close();
    }
  });

  test('gives the game the safe area of a notched phone, in drawing-buffer pixels', async () => {
    const notch = async (context, page) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    };
    const game = await GamePage.open(browser, url, PHONE, notch);
    try {
      const { state } = await game.waitForStage(0);
      // 360 x 640 CSS pixels at twice the density, less 47 above and 34 below; y from the bottom.
      assert.deepEqual(state.safe_area, [0, 68, 720, 1280 - 2 * (47 + 34)]);
    } finally {
      await game.close();
    }
  });

  test('asks the browser to lock the screen upright, and a refused lock is no error', async () => {
    const record = (context) => context.addInitScript(() => {
      window.orientationLocks = [];
      ScreenOrientation.prototype.lock = function (type) {
        window.orientationLocks.push(type);
        return Promise.reject(new DOMException('not in full screen', 'NotSupportedError'));
      };
    });
    const game = await GamePage.open(browser, url, PHONE, record);
    try {
      await game.waitForStage(0);
      await game.waitFrames(30);
      assert.deepEqual(await game.page.evaluate(() => window.orientationLocks), ['portrait']);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('plays offline once the service worker holds the build', async () => {
    const game = await GamePage.open(browser, url, PHONE);
    try {
      await game.waitForStage(0);
      const cached = await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith('vellura-')));
        return (await cache.keys()).map((r) => new URL(r.url).pathname);
      });
      assert.ok(cached.includes('/vellura.wasm') && cached.includes('/vellura.data'), `cached: ${cached.join(', ')}`);
      await game.context.setOffline(true);
      await game.reload();
      await game.waitForStage(0);
    } finally {
      await game.close();
    }
  });

  test('says so where WebGL 2 is missing, and downloads nothing', async () => {
    const context = await browser.newContext(PHONE);
    try {
      await context.addInitScript(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
        };
      });
      const page = await context.newPage();
      const requested = [];
      page.on('request', (r) => requested.push(new URL(r.url()).pathname));
      await page.goto(url);
      const message = page.locator('#message');
      await message.waitFor({ state: 'visible', timeout: 10_000 });
      assert.match(await message.textContent(), /needs WebGL 2/);
      assert.ok(!requested.some((p) => p.startsWith('/vellura.')), `requested: ${requested.join(', ')}`);
    } finally {
      await context.close();
    }
  });
});

describe('the server of ./run.sh --web', () => {
  test('serves the build with the types a browser needs, and nothing outside the site', async () => {
    const wasm = await fetch(url + 'vellura.wasm', { method: 'HEAD' });
    assert.equal(wasm.status, 200);
    assert.equal(wasm.headers.get('content-type'), 'application/wasm', 'streaming compilation needs this type');
    const manifest = await fetch(url + 'manifest.webmanifest');
    assert.equal(manifest.headers.get('content-type'), 'application/manifest+json');
    const fields = await manifest.json();
    assert.equal(fields.display, 'fullscreen');
    assert.equal(fields.orientation, 'portrait');
    assert.deepEqual(fields.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
    // Raw paths: a URL parser would resolve the dots before they reach the server.
    for (const outside of ['/../CMakeCache.txt', '/..%2fCMakeCache.txt', '/%2e%2e/%2e%2e/run.sh']) {
      assert.equal(await rawStatus(outside), 404, outside);
    }
    assert.equal(await rawStatus('/./index.html'), 200);
  });
});
