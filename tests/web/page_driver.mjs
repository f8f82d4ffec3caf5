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

export const puppeteer = async () => require('puppeteer-core');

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

// A browser with an empty profile of its own (or `profile`, as a restarted browser has) that
// reaches nothing but this machine. close() ends it and removes the profile; close(true) keeps
// the profile for the next start.
export async function launchBrowser(profile = mkdtempSync(join(tmpdir(), 'vantrell-chromium-'))) {
  const puppeteer = require('puppeteer-core');
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, defaultViewport: { width: 1400, height: 700 },
  });
  const close = async (keepProfile = false) => {
    await browser.close();
    if (!keepProfile) rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return { browser, close, profile };
}

// The page served from build-web/ on a free port of 127.0.0.1.
export async function startServer() {
  const server = await serve(pageFolder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The page served and a fresh browser to open it in, for one file of tests; stop() ends both.
export async function servePageToBrowser() {
  const { server, url } = await startServer();
  const { browser, close } = await launchBrowser();
  return {
    url, browser, stop: async () => {
      await close();
      server.close();
    },
  };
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
  // 'key' or 'line'. The game runs on as soon as a key is pressed, so it mostly waits already.
  async waiting(timeout = 10000) {
    return (await this.settle(timeout)).wait;
  }

  // The 25 rows of the terminal, as text without the spaces that end them.
  async screen() {
    return this.page.evaluate(() => window.vantrellRows());
  }

  // What the game waits for, and the rows of the screen it waits at.
  async settle(timeout = 10000) {
    return this.page.evaluate(timeout => new Promise((resolve, reject) => {
      const until = performance.now() + timeout;
      const check = () => {
        const wait = window.vantrell?.page.waiting;
        if (wait) window.vantrell.terminal.write('', () => resolve({ wait, rows: window.vantrellRows() }));
        else if (performance.now() > until) reject(new Error('the game never waited for a key'));
        else setTimeout(check, 5);
      };
      check();
    }), timeout);
  }

  // A player for `page`, which learns here to read its own screen, on every page it loads.
  static async on(page) {
    await page.evaluateOnNewDocument(() => {
      window.vantrellRows = () => {
        const { terminal } = window.vantrell;
        const buffer = terminal.buffer.active;
        const rows = [];
        for (let y = 0; y < terminal.rows; y++)
          rows.push(buffer.getLine(buffer.baseY + y).translateToString(true).trimEnd());
        return rows;
      };
    });
    return new Player(page);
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
    await this.page.waitForFunction(
      text => window.vantrell && window.vantrellRows().some(row => row.includes(text)), { timeout, polling: 'raf' }, text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // A printable character, or a space.
  async typeChar(char) {
    await this.page.keyboard.type(char);
  }

  // From the main menu to the first command prompt of a new game.
  async startNewGame() {
    await this.waitForText('5. Quit');
    for (const key of ['1', 'r', ' ']) {
      await this.waiting();
      await this.typeChar(key);
    }
    return this.waiting();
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
// character that does not end a line, at a word prompt the next word and Enter.
export class ScriptPlay {
  constructor(player, script) {
    this.player = player;
    this.script = script;
    this.at = 0;
    this.seen = [];  // each screen met at a wait, as text
  }

  // Plays until `stop(wait, rows)` holds at a wait, and returns that wait; null when the
  // script has run out.
  async until(stop = () => false) {
    for (;;) {
      const { wait, rows } = await this.player.settle();
      const text = rows.join('\n');
      if (this.seen.at(-1) !== text) this.seen.push(text);
      if (stop(wait, rows)) return wait;
      if (!(await this.step(wait))) return null;
    }
  }

  async step(wait) {
    const { script } = this;
    const skipped = wait === 'key' ? /[\r\n]/ : /\s/;
    while (this.at < script.length && skipped.test(script[this.at])) this.at++;
    if (this.at === script.length) return false;
    if (wait === 'key') {
      await this.player.typeChar(script[this.at++]);
    } else {
      const length = script.slice(this.at).search(/\s|$/);
      await this.player.typeLine(script.slice(this.at, this.at + length));
      this.at += length;
    }
    return true;
  }

  // Whether any screen so far showed `text`, and the first that did.
  shown(text) {
    return this.seen.findIndex(screen => screen.includes(text));
  }
}
