// Plays the built page in headless Chromium as a player would, through the keyboard, and
// reads back what its terminal shows. Shared by the browser test and scripts/measure-web.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../web/serve.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
export const pageFolder = join(root, 'build-web');
export const walkthroughFile = join(root, 'bench', 'walkthrough.txt');

// puppeteer-core sits with the page's other npm packages.
const require = createRequire(join(root, 'web', 'package.json'));

// Chromium as VANTRELL_CHROMIUM names it, or the first on PATH; null when there is none.
export function findChromium() {
  if (process.env.VANTRELL_CHROMIUM) return process.env.VANTRELL_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  return null;
}

// A browser with an empty profile of its own that reaches nothing but this machine.
export async function launchBrowser() {
  const puppeteer = require('puppeteer-core');
  const profile = mkdtempSync(join(tmpdir(), 'vantrell-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, defaultViewport: { width: 1280, height: 800 },
  });
  browser.once('disconnected', () => rmSync(profile, { recursive: true, force: true }));
  return browser;
}

// The page served from build-web/ on a free port of 127.0.0.1.
export async function startServer() {
  const server = await serve(pageFolder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Keys by their names in the page's keyboard.
export const keys = {
  up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight',
  home: 'Home', end: 'End', backspace: 'Backspace', del: 'Delete', enter: 'Enter', escape: 'Escape',
  pageUp: 'PageUp', f1: 'F1', f5: 'F5', f12: 'F12',
};

export class Player {
  constructor(page) {
    this.page = page;
  }

  // Until the game waits for the player and the terminal has taken all it was sent; then
  // 'key' or 'line'.
  async waiting(timeout = 10000) {
    const handle = await this.page.waitForFunction(() => window.vantrell?.page.waiting, { timeout, polling: 'raf' });
    const wait = await handle.jsonValue();
    await this.page.evaluate(() => new Promise(resolve => window.vantrell.terminal.write('', resolve)));
    return wait;
  }

  // The 25 rows of the terminal, as text.
  async screen() {
    return this.page.evaluate(() => {
      const { terminal } = window.vantrell;
      const buffer = terminal.buffer.active;
      const rows = [];
      for (let y = 0; y < terminal.rows; y++) rows.push(buffer.getLine(buffer.baseY + y).translateToString(true));
      return rows;
    });
  }

  // One row's cells: each character with its palette colours (-1 for the default colour).
  async cells(row) {
    return this.page.evaluate(row => {
      const { terminal } = window.vantrell;
      const buffer = terminal.buffer.active;
      const line = buffer.getLine(buffer.baseY + row);
      const cells = [];
      for (let x = 0; x < terminal.cols; x++) {
        const cell = line.getCell(x);
        cells.push({
          char: cell.getChars(),
          fg: cell.isFgPalette() ? cell.getFgColor() : -1,
          bg: cell.isBgPalette() ? cell.getBgColor() : -1,
        });
      }
      return cells;
    }, row);
  }

  async screenText() {
    return (await this.screen()).join('\n');
  }

  // Waits until the screen shows `text`.
  async waitForText(text, timeout = 10000) {
    await this.page.waitForFunction(text => {
      const { terminal } = window.vantrell ?? {};
      if (!terminal) return false;
      const buffer = terminal.buffer.active;
      for (let y = 0; y < terminal.rows; y++)
        if (buffer.getLine(buffer.baseY + y).translateToString(true).includes(text)) return true;
      return false;
    }, { timeout, polling: 'raf' }, text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // A printable character, or a space.
  async typeChar(char) {
    await this.page.keyboard.type(char);
  }

  async typeLine(text) {
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
  }

  async withAlt(key) {
    await this.page.keyboard.down('Alt');
    await this.page.keyboard.press(key);
    await this.page.keyboard.up('Alt');
  }
}

// Plays a piped script as the terminal game reads one from a pipe: at a key wait the next
// character that does not end a line, at a word prompt the next word and Enter. `before` is
// called at every wait with the wait and the offset of the script reached; it may play on
// its own, and returns true if it did.
export async function playScript(player, script, before = async () => false) {
  let at = 0;
  for (;;) {
    const wait = await player.waiting();
    if (await before(wait, at)) continue;
    if (wait === 'key') {
      while (at < script.length && (script[at] === '\n' || script[at] === '\r')) at++;
      if (at === script.length) return;
      await player.typeChar(script[at++]);
    } else {
      while (at < script.length && /\s/.test(script[at])) at++;
      if (at === script.length) return;
      const end = script.slice(at).search(/\s|$/);
      await player.typeLine(script.slice(at, at + end));
      at += end;
    }
  }
}
