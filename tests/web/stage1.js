// Stage 1 played by touch on a phone, the scenario both the development server
// and a hosted copy of the site must pass.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { GamePage } = require('./game_page');

const STAGE1 = path.resolve(__dirname, '../../data/gameplay/stages/stage01.json');

// A phone held upright: 360 x 640 CSS pixels at twice the density.
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// Stage 1's reference solution: one stroke of ground waypoints [x, z] that
// starts on the helicopter, passes the person and ends a little past them.
function stage1Solution() {
  const record = JSON.parse(fs.readFileSync(STAGE1, 'utf8')).components.find((c) => c.type === 'StageRecord');
  const strokes = record.solution_;
  assert.equal(strokes.length, 1, 'stage 1 is solved by one stroke');
  return { stroke: strokes[0], info: record.stage_info_ };
}

// The stroke in game pixels. The page reports where the helicopter waits and
// where the person stands on screen; the stroke runs straight along z from the
// one to the other, so each waypoint is placed by its z between them.
function strokePixels(state) {
  const { stroke, info } = stage1Solution();
  const heliZ = info.heli_info_[0].start_pos_[2];
  const personZ = info.chara_info_[0].start_pos_[2];
  assert.ok(stroke.every(([x]) => x === stroke[0][0]), 'stage 1 solution is a straight stroke along z');
  const from = state.helicopters[0].waiting_screen;
  const to = state.people[0].screen;
  return stroke.map(([, z]) => {
    const t = (z - heliZ) / (personZ - heliZ);
    return [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
  });
}

// Plays stage 1 by touch, sees the progress kept in localStorage and stage 2
// built after a reload. `prepare` as for GamePage.open.
async function playStage1ByTouch(browser, url, shots, prepare = null) {
  const game = await GamePage.open(browser, url, PHONE, prepare);
  try {
    const timing = await game.waitForStage(0);
    console.log(`first frame ${timing.firstFrameMs.toFixed(0)} ms, first stage shown ${timing.stageMs.toFixed(0)} ms ` +
                'after the page began to load');
    const state = await game.waitUntilDrawable();
    assert.deepEqual(state.screen, [720, 1280], 'the drawing buffer is the CSS size times the pixel ratio');
    await game.suspendAudio();
    assert.deepEqual(await game.audioStates(), ['suspended']);
    await game.touchStroke(strokePixels(state));
    assert.deepEqual(await game.audioStates(), ['running'], 'the first tap starts the sound');
    await game.waitForMode('SUCCESS');
    await game.page.screenshot({ path: path.join(shots, 'success-touch.png') });
    await game.tap();
    await game.waitForStoredStage(1);
    await game.reload();
    const next = await game.waitForStage(1);
    assert.equal(next.state.stage_index, 1);
    await game.waitUntilDrawable();
    await game.page.screenshot({ path: path.join(shots, 'stage2.png') });
    return game.log;
  } finally {
    await game.close();
  }
}

module.exports = { PHONE, playStage1ByTouch, strokePixels };
