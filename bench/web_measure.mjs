// Measures the built page against its targets: all of build-web/ gzip-compressed, the time
// from navigation to the drawn main menu in headless Chromium, and the frames from Enter to
// a command's drawn screen. Exits 1 when a target is missed.
//   node bench/web_measure.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Player, launchBrowser, pageFolder, startServer } from '../tests/web/page_driver.mjs';

const loads = 5;
const commands = 10;
let missed = false;
const verdict = (ok, text) => {
  console.log(`  ${ok ? 'ok    ' : 'MISSED'}  ${text}`);
  if (!ok) missed = true;
};

console.log('Size of build-web/ (gzip -9)');
let total = 0;
for (const name of readdirSync(pageFolder).sort()) {
  const file = readFileSync(join(pageFolder, name));
  const packed = gzipSync(file, { level: 9 }).length;
  total += packed;
  console.log(`  ${name.padEnd(16)} ${String(file.length).padStart(8)} bytes, ${String(packed).padStart(7)} compressed`);
}
verdict(total <= 600 * 1000, `all files: ${total} bytes compressed, at most 600 KB`);

const { server, url } = await startServer();
const { browser, close } = await launchBrowser();
try {
  console.log(`Main menu drawn, from navigation (headless Chromium, ${loads} loads, each in a fresh profile)`);
  const times = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // The moment the terminal's rows first hold the menu's last line.
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        const rows = document.querySelector('.xterm-rows');
        if (rows?.textContent.includes('5. Quit')) {
          window.menuDrawnAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(url);
    const handle = await page.waitForFunction(() => window.menuDrawnAt, { timeout: 10000 });
    times.push(await handle.jsonValue());
    await context.close();
  }
  const slowest = Math.max(...times);
  console.log(`  ${times.map(t => `${t.toFixed(0)} ms`).join(', ')}`);
  verdict(slowest <= 1500, `slowest ${slowest.toFixed(0)} ms, within 1.5 s`);

  console.log(`A command's screen after Enter (${commands} times "location")`);
  const page = await browser.newPage();
  const player = await Player.on(page);
  await page.goto(url);
  await player.startNewGame();
  // Frames counted from the Enter key's event to the first drawing after the game waits again.
  await page.evaluate(() => {
    window.frameCount = 0;
    const tick = () => {
      window.frameCount++;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    window.timings = [];
    let pressed = null;
    document.addEventListener('keydown', event => {
      if (event.key === 'Enter') pressed = { at: performance.now(), frame: window.frameCount };
    }, true);
    window.vantrell.terminal.onRender(() => {
      if (!pressed || !window.vantrell.page.waiting) return;
      window.timings.push({ ms: performance.now() - pressed.at, frames: window.frameCount - pressed.frame });
      pressed = null;
    });
  });
  for (let i = 0; i < commands; i++) {
    await player.typeLine('location');
    await page.waitForFunction(n => window.timings.length === n, {}, i + 1);
  }
  const timings = await page.evaluate(() => window.timings);
  const frames = Math.max(...timings.map(t => t.frames));
  const ms = Math.max(...timings.map(t => t.ms));
  console.log(`  ${timings.map(t => `${t.ms.toFixed(1)} ms`).join(', ')}`);
  verdict(frames <= 1, `slowest ${ms.toFixed(1)} ms, drawn ${frames} frame(s) after Enter: within one`);
} finally {
  await close();
  server.close();
}
process.exit(missed ? 1 : 0);
