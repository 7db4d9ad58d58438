// The page around the game: checks for WebGL 2 before anything is downloaded,
// shows the download's progress, passes the address's settings to the game as
// arguments, and takes the game's own notices (first frame drawn, a fatal error).
'use strict';
(function () {
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  // What the page's own scripts and tests may read.
  const page = (window.vellura = { firstFrameMs: null, failed: null });

  function showMessage(text) {
    page.failed = text;
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  if (!hasWebGL2()) {
    showMessage('Vellura needs WebGL 2, and this browser does not offer it (or has it switched off). ' +
                'Please open the game in a recent Chrome, Safari, Firefox or Edge.');
    return;
  }

  // ?developer=1 opens the developer menu, as --developer does on the desktop;
  // ?lang=ja (or en) shows the game in that language, as --lang does.
  const params = new URLSearchParams(location.search);
  const args = [];
  if (params.get('developer') === '1') args.push('--developer');
  // ?ratio=fixed keeps the drawing buffer at its first pixel ratio even when frames
  // run long (the browser tests plan their strokes in buffer pixels).
  const keepPixelRatio = params.get('ratio') === 'fixed';
  const lang = params.get('lang');
  if (lang === 'en' || lang === 'ja') args.push('--lang', lang);
  else if (lang !== null) console.warn('?lang=' + lang + ': the game speaks en or ja; the browser\'s language is used');

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    keepPixelRatio,
    // Emscripten reports the data download as "Downloading data... (loaded/total)".
    setStatus(text) {
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) {
        const share = Number(m[1]) / Number(m[2]);
        progress.style.width = (100 * share).toFixed(1) + '%';
        status.textContent = 'Loading… ' + Math.round(100 * share) + '%';
      } else if (/Running/.test(text || '')) {
        progress.style.width = '100%';
        status.textContent = 'Starting…';
      }
    },
    onFirstFrame() {
      page.firstFrameMs = performance.now();
      loading.classList.add('done');
      setTimeout(() => { loading.hidden = true; }, 300);
    },
    showError(text) { showMessage(text); },
    onAbort(what) { showMessage('The game stopped: ' + what); },
  };

  // The game's state as a headless run dumps it (mode, stage, helicopters, people);
  // null until the first frame is drawn.
  page.state = function () {
    if (page.firstFrameMs === null) return null;
    return JSON.parse(window.Module.UTF8ToString(window.Module._vellura_state()));
  };

  const script = document.createElement('script');
  script.src = 'vellura.js';
  script.async = true;
  script.onerror = () => showMessage('The game could not be downloaded. Check the connection and reload the page.');
  document.body.appendChild(script);

  // Offline play and kept progress need a secure context (https or this machine).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker: ' + e));
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // No long-press menu and no pinch zoom (iOS ignores user-scalable=no).
  document.addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('gesturestart', (e) => e.preventDefault());
})();
