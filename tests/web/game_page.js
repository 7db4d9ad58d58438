// One page of the game in the browser, seen through the state the page exports
// (the same JSON a headless run dumps) and played with real touch events (the
// DevTools protocol's Input.dispatchTouchEvent) or the mouse.
'use strict';

const POLL_MS = 25;
const STEP_PIXELS = 24;  // game pixels the finger moves between frames

class GamePage {
  // `prepare(context, page)` runs before the page loads (a notch to emulate, say).
  static async open(browser, url, device, prepare = null) {
    return GamePage.openIn(await browser.newContext(device), url, prepare);
  }

  // A page in a context of the caller's: pages of one context share an origin's storage.
  static async openIn(context, url, prepare = null) {
    const page = await context.newPage();
    const game = new GamePage(context, page);
    if (prepare) await prepare(context, page);
    page.on('pageerror', (e) => game.errors.push(e.message));
    page.on('console', (m) => game.log.push(m.text()));
    await page.goto(GamePage.steady(url));
    return game;
  }

  // Strokes are planned in drawing-buffer pixels, so the buffer keeps its pixel
  // ratio (software WebGL runs long enough to lower it) unless the address asks.
  static steady(url) {
    const u = new URL(url);
    if (!u.searchParams.has('ratio')) u.searchParams.set('ratio', 'fixed');
    return u.toString();
  }

  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
    this.log = [];
  }

  close() { return this.context.close(); }
  reload() { return this.page.reload(); }

  async state() {
    const failed = await this.page.evaluate(() => window.vellura && window.vellura.failed);
    if (failed) throw new Error('the page shows: ' + failed);
    return this.page.evaluate(() => window.vellura.state());
  }

  // Polls the state until `done(state)`; the error names `what` and the last state.
  async until(what, done, timeoutMs = 60_000) {
    const deadline = Date.now() + timeoutMs;
    let state = null;
    for (;;) {
      state = await this.state();
      if (done(state)) return state;
      if (Date.now() > deadline) {
        throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(state)}; ` +
                        `page errors: ${this.errors.join(' | ')}; log: ${this.log.slice(-10).join(' | ')}`);
      }
      await new Promise((r) => setTimeout(r, POLL_MS));
    }
  }

  // When the stage was first on screen, in the page's own clock (from the start of its loading).
  async waitForStage(stage, timeoutMs = 60_000) {
    const handle = await this.page.waitForFunction((n) => {
      const s = window.vellura.failed ? null : window.vellura.state();
      return s && s.stage === n ? performance.now() : false;
    }, stage, { polling: 'raf', timeout: timeoutMs });
    const stageMs = await handle.jsonValue();
    const firstFrameMs = await this.page.evaluate(() => window.vellura.firstFrameMs);
    return { stageMs, firstFrameMs, state: await this.state() };
  }

  // The states of the game's audio contexts (Emscripten's OpenAL keeps them in AL).
  audioStates() {
    return this.page.evaluate(() => Object.values((window.AL && window.AL.contexts) || {}).map((c) => c.audioCtx.state));
  }

  // Where a phone has not been touched yet its audio is suspended; headless
  // Chromium lets it run, so the test suspends it to see the tap start it.
  suspendAudio() {
    return this.page.evaluate(() => Promise.all(Object.values(window.AL.contexts).map((c) => c.audioCtx.suspend())));
  }

  // The mode machine waits for lines and every helicopter sits at its waiting place.
  waitUntilDrawable() {
    return this.until('the stage to wait for lines',
                      (s) => s && s.mode === 'IDLE' && s.helicopters.length > 0 && s.helicopters.every((h) => h.routine === 'Idle'));
  }

  waitForMode(mode, timeoutMs = 90_000) { return this.until(`mode ${mode}`, (s) => s && s.mode === mode, timeoutMs); }

  async waitFrames(n) {
    const start = (await this.until('the first frame', (s) => s !== null)).frame;
    return this.until(`${n} frames`, (s) => s && s.frame >= start + n);
  }

  // The store as this page's localStorage holds it now (null when there is none).
  storedValues() {
    return this.page.evaluate(() => JSON.parse(window.localStorage.getItem('vellura.store')));
  }

  waitForStoredStage(n) {
    return this.page.waitForFunction((want) => {
      try {
        return JSON.parse(window.localStorage.getItem('vellura.store')).Stage_Index === want;
      } catch (e) {
        return false;
      }
    }, n, { polling: 100, timeout: 30_000 });
  }

  // Game pixels (bottom-left origin, drawing buffer) to the page's CSS pixels.
  async toPage([x, y]) {
    const { rect, screen } = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { rect: { left: r.left, top: r.top, width: r.width, height: r.height }, screen: window.vellura.state().screen };
    });
    return { x: rect.left + (x * rect.width) / screen[0], y: rect.top + ((screen[1] - y) * rect.height) / screen[1] };
  }

  async canvasCentre() {
    const s = await this.state();
    return this.toPage([s.screen[0] / 2, s.screen[1] / 2]);
  }

  touchDrag() { return new Drag(this, new TouchFinger(this)); }
  mouseDrag() { return new Drag(this, new MouseButton(this)); }

  async touchStroke(points) { await this.stroke(this.touchDrag(), points); }
  async mouseStroke(points) { await this.stroke(this.mouseDrag(), points); }

  async stroke(drag, points) {
    await drag.down(points[0]);
    for (let i = 1; i < points.length; ++i) await drag.moveAlong(points[i - 1], points[i]);
    await this.waitFrames(2);  // a fixed step sees the last position before the finger lifts
    await drag.up();
  }

  async tap() { await this.touchAt(await this.canvasCentre()); }

  // A finger on a page point for two frames.
  async touchAt(p) {
    const finger = new TouchFinger(this);
    await finger.press(p);
    await this.waitFrames(2);
    await finger.release();
    await this.waitFrames(2);
  }

  // A tap by touch on the middle of a control the state lists under "buttons".
  async tapControl(name) {
    const state = await this.until(`the control ${name}`, (s) => s && s.buttons.some((b) => b.name === name));
    const [x, y, w, h] = state.buttons.find((b) => b.name === name).rect;
    await this.touchAt(await this.toPage([x + w / 2, y + h / 2]));
  }

  async controls() { return (await this.state()).buttons.map((b) => b.name); }

  stored() { return this.page.evaluate(() => JSON.parse(window.localStorage.getItem('vellura.store') || '{}')); }

  async click() {
    const p = await this.canvasCentre();
    await this.page.mouse.move(p.x, p.y);
    await this.page.mouse.down();
    await this.waitFrames(2);
    await this.page.mouse.up();
  }
}

// A stroke: the press is held for two frames so the press is seen where it
// was made, then the pointer moves a short step per frame.
class Drag {
  constructor(game, pointer) {
    this.game = game;
    this.pointer = pointer;
  }

  async down(point) {
    await this.pointer.press(await this.game.toPage(point));
    await this.game.waitFrames(2);
  }

  async moveAlong(from, to) {
    const steps = Math.max(1, Math.ceil(Math.hypot(to[0] - from[0], to[1] - from[1]) / STEP_PIXELS));
    for (let k = 1; k <= steps; ++k) {
      const t = k / steps;
      await this.pointer.move(await this.game.toPage([from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]));
      await this.game.waitFrames(1);
    }
  }

  // Straight to the left, past the canvas's edge: the page's edge for a phone's
  // full-screen canvas, the window beside the canvas on a desktop.
  async leaveCanvas(from) {
    const p = await this.game.toPage(from);
    const rect = await this.game.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().left);
    await this.pointer.move({ x: Math.max(0, rect - 40), y: p.y });
  }

  up() { return this.pointer.release(); }
}

class TouchFinger {
  constructor(game) {
    this.game = game;
    this.at = null;
  }
  async cdp() {
    if (!this.session) this.session = await this.game.context.newCDPSession(this.game.page);
    return this.session;
  }
  async send(type, points) {
    await (await this.cdp()).send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async press(p) {
    this.at = p;
    await this.send('touchStart', [{ x: p.x, y: p.y, id: 1 }]);
  }
  async move(p) {
    this.at = p;
    await this.send('touchMove', [{ x: p.x, y: p.y, id: 1 }]);
  }
  release() { return this.send('touchEnd', []); }
}

class MouseButton {
  constructor(game) { this.mouse = game.page.mouse; }
  async press(p) {
    await this.mouse.move(p.x, p.y);
    await this.mouse.down();
  }
  move(p) { return this.mouse.move(p.x, p.y); }
  release() { return this.mouse.up(); }
}

// Logs each breach of the page's Content-Security-Policy to its console as
// "csp: refused ...", where a test can look for it.
function logPolicyBreaches(context) {
  return context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => console.log(`csp: refused ${e.blockedURI} (${e.violatedDirective})`));
  });
}

module.exports = { GamePage, logPolicyBreaches };
