// Debian's Chromium, headless, with WebGL 2 in software (SwiftShader through
// ANGLE): no browser is downloaded. VELLURA_CHROMIUM names another binary.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

function findChromium() {
  if (process.env.VELLURA_CHROMIUM) return process.env.VELLURA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium), or set VELLURA_CHROMIUM');
}

function launchBrowser() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // This machine has no network: nothing of Chromium's own may try to reach one.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium will not start as root otherwise
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

module.exports = { launchBrowser };
