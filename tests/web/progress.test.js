// The player's progress in the browser on a 360 x 800 phone, by touch: the
// settings panel and its switches, the back gesture closing a panel, the stage
// select after a cleared stage and a replay that keeps the progress; and a
// hidden page that stops.
//   node --test progress.test.js      (VELLURA_WEB_SITE: the folder web/build.sh made)
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const { SHOTS, startServedGame, stopServedGame } = require('./served_game');
const { GamePage } = require('./game_page');
const { strokePixels } = require('./stage1');

const TALL_PHONE = { viewport: { width: 360, height: 800 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

let served;
let url;
let browser;

before(async () => {
  served = await startServedGame();
  ({ url, browser } = served);
});

after(() => stopServedGame(served));

describe('progress in the browser', { timeout: 600_000 }, () => {
  test('settings and the stage select by touch; the back gesture closes a panel', async () => {
    const game = await GamePage.open(browser, url, TALL_PHONE);
    try {
      await game.waitForStage(0);
      let state = await game.waitUntilDrawable();
      assert.deepEqual(await game.controls(), ['stages', 'settings']);

      await game.tapControl('settings');
      assert.deepEqual(await game.controls(), ['music', 'effects', 'symbols', 'language', 'vibration', 'close'],
                       'the browser can vibrate, so its switch shows');
      await game.page.screenshot({ path: path.join(SHOTS, 'settings-phone.png') });
      await game.tapControl('music');
      await game.tapControl('vibration');
      state = await game.state();
      assert.equal(state.sound.music_on, false);
      assert.equal(state.sound.effects_on, true);
      assert.deepEqual(await game.stored(), { Music_Enabled: 0, Vibration_Enabled: 0 });
      await game.page.evaluate(() => history.back());
      await game.until('the back gesture to close the panel', (s) => !s.buttons.some((b) => b.name === 'music'));

      // Stage 1 cleared by touch; stage 2 then offers stage 1 again.
      await game.touchStroke(strokePixels(await game.waitUntilDrawable()));
      await game.waitForMode('SUCCESS');
      assert.deepEqual((await game.state()).stars, { 1: 3 });
      await game.tap();
      await game.waitForStoredStage(1);
      await game.waitForStage(1);
      await game.waitUntilDrawable();
      await game.tapControl('stages');
      const tiles = (await game.controls()).filter((n) => n.startsWith('stage_'));
      assert.deepEqual(tiles, ['stage_1', 'stage_2'], 'the cleared stage and the next; the rest are locked');
      await game.page.screenshot({ path: path.join(SHOTS, 'stage-select-phone.png') });
      await game.tapControl('close');
      await game.until('the panel to close', (s) => !s.buttons.some((b) => b.name === 'stage_1'));
      assert.equal(await game.page.evaluate(() => history.state), null, 'the panel took its history entry back');

      await game.tapControl('stages');
      await game.tapControl('stage_1');
      state = await game.waitForStage(0);
      assert.equal(state.state.stage_index, 1, 'a replay leaves the progress as it was');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a hidden page runs no frame and holds its sound until it shows again', async () => {
    const game = await GamePage.open(browser, url, TALL_PHONE);
    const hide = (hidden) => game.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const audio = (state) => game.page.waitForFunction(
      (want) => Object.values(window.AL.contexts).every((c) => c.audioCtx.state === want), state, { timeout: 10_000 });
    try {
      await game.waitForStage(0);
      await game.waitUntilDrawable();
      await audio('running');  // headless Chromium lets the sound run untouched
      await hide(true);
      await audio('suspended');
      const frame = (await game.state()).frame;
      await new Promise((r) => setTimeout(r, 500));
      assert.equal((await game.state()).frame, frame, 'no frame, so no game time, while hidden');
      await hide(false);
      await audio('running');
      await game.waitFrames(5);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
