// The page for every player, in headless Chromium: colours that read, a screen fitted to the
// window, the reading view on a phone held upright, a phone's soft keyboard and buttons, a
// screen reader's live region, the keys given back after a click, and the page opened as a
// file. VANTRELL_SCREENSHOTS=folder keeps a screenshot of each window size there.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { Player, pageFolder, servePageToBrowser } from './page_driver.mjs';

const shots = process.env.VANTRELL_SCREENSHOTS;
let url, browser, stop;

before(async () => ({ url, browser, stop } = await servePageToBrowser()));
after(async () => stop?.());

// A fresh page of its own at width x height, with a player that has started a game.
async function freshPage(width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const player = await Player.on(page);
  await page.goto(url);
  return { page, player };
}

async function shoot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}

// The least contrast of any text a player can see against what lies behind it, and where.
function leastContrast() {
  const rgba = colour => (colour.match(/[\d.]+/g) ?? []).map(Number).concat(1).slice(0, 4);
  const linear = c => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  const behind = element => {
    for (let e = element; e; e = e.parentElement) {
      const colour = rgba(getComputedStyle(e).backgroundColor);
      if (colour[3] > 0) return colour;
    }
    return [255, 255, 255, 1];
  };
  const clipped = element => {
    for (let e = element; e; e = e.parentElement) if (getComputedStyle(e).clipPath !== 'none') return true;
    return false;
  };
  const seen = element => element.checkVisibility({ visibilityProperty: true, opacityProperty: true }) && !clipped(element);
  const inWindow = r => r.width > 0 && r.height > 0 && r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
  let least = { ratio: Infinity };
  const measure = (element, text) => {
    const style = getComputedStyle(element);
    const fg = luminance(rgba(style.color)), bg = luminance(behind(element));
    const ratio = (Math.max(fg, bg) + 0.05) / (Math.min(fg, bg) + 0.05);
    if (ratio < least.ratio) least = { ratio, text: text.slice(0, 40), color: style.color, background: behind(element).join() };
  };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    const element = node.parentElement;
    if (!node.data.trim() || element.closest('script, style') || !seen(element)) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    if ([...range.getClientRects()].some(inWindow)) measure(element, node.data);
  }
  for (const input of document.querySelectorAll('input:not([type=checkbox])'))
    if (seen(input) && inWindow(input.getBoundingClientRect())) measure(input, input.value || input.placeholder);
  return least;
}

test('every text on the page reads at 4.5:1 or more, and the title keeps its blue band', async () => {
  const { page, player } = await freshPage(1400, 700);
  await player.waitForText('5. Quit');
  await player.waiting();
  // The title's blocks stand on the blue band, drawn as the palette's blue.
  const band = await page.evaluate(() => {
    const block = [...document.querySelectorAll('.xterm-rows span')].find(span => span.textContent.includes('\u2588'));
    return getComputedStyle(block).backgroundColor;
  });
  assert.equal(band, 'rgb(68, 102, 255)');
  const atMenu = await page.evaluate(leastContrast);
  assert.ok(atMenu.ratio >= 4.5, `at the main menu: ${JSON.stringify(atMenu)}`);
  await player.startNewGame();
  for (const word of ['location', 'inventory', 'help']) {
    await player.typeLine(word);
    if ((await player.waiting()) === 'key') await player.typeChar(' ');
    await player.waiting();
  }
  const inPlay = await page.evaluate(leastContrast);
  assert.ok(inPlay.ratio >= 4.5, `after a few commands: ${JSON.stringify(inPlay)}`);
  await page.close();
});

test('the 25 rows fit every window from 683x384 up, centred, without sideways scrolling', async () => {
  // Started narrow, in the reading view with its keys, then widened.
  const { page, player } = await freshPage(390, 844);
  await player.startNewGame();
  await player.typeLine('location');
  await player.waiting();
  for (const [width, height] of [[1280, 595], [1366, 768], [1920, 1080], [683, 384], [844, 390]]) {
    await page.setViewport({ width, height });
    await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await shoot(page, `${width}x${height}`);
    const at = `${width}x${height}`;
    const got = await page.evaluate(() => {
      const rows = [...document.querySelectorAll('.xterm-rows > div')].map(row => row.getBoundingClientRect().toJSON());
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      return { rows, screen: screen.toJSON(), scrollWidth: document.documentElement.scrollWidth, keysHidden: document.getElementById('keys').hidden };
    });
    assert.equal(got.rows.length, 25, at);
    for (const [n, row] of got.rows.entries())
      assert.ok(row.top >= 0 && row.bottom <= height && row.left >= 0 && row.right <= width, `${at}: row ${n + 1} at ${JSON.stringify(row)}`);
    assert.ok(got.scrollWidth <= width, `${at}: ${got.scrollWidth} px wide`);
    assert.ok(got.keysHidden, `${at}: no keys on a desktop unless asked for`);
    const { screen } = got;
    if (width === 1920) assert.ok(screen.height >= 0.7 * height || screen.width >= 0.7 * width, `${at}: ${JSON.stringify(screen)}`);
    // Centred in its share of the window: as much room above it as below.
    assert.ok(Math.abs(screen.top - (height - screen.bottom)) <= 16, `${at}: ${JSON.stringify(screen)}`);
  }
  await page.close();
});

test('while the game loads, its place is held and says so', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.setRequestInterception(true);
  let release;
  const held = new Promise(resolve => (release = resolve));
  page.on('request', request => (request.url().endsWith('.wasm') ? held.then(() => request.continue()) : request.continue()));
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.getElementById('terminal').classList.contains('open'));
  const place = () => page.$eval('#screen', screen => screen.getBoundingClientRect().toJSON());
  const loading = await place();
  assert.match(await page.$eval('#screen', screen => screen.innerText), /Loading the game/);
  release();
  await page.waitForFunction(() => window.vantrell?.page.waiting);
  const loaded = await place();
  for (const side of ['left', 'top', 'width', 'height'])
    assert.ok(Math.abs(loading[side] - loaded[side]) <= 4, `${side}: ${loading[side]} while loading, ${loaded[side]} after`);
  assert.doesNotMatch(await page.$eval('#screen', screen => screen.innerText), /Loading/);
  await page.close();
});

test('a phone held upright shows the story as paragraphs of readable letters', async () => {
  const { page, player } = await freshPage(390, 844);
  await player.startNewGame();
  await player.typeLine('location');
  await player.waiting();
  await shoot(page, '390x844');
  const got = await page.evaluate(() => {
    const paragraphs = [...document.querySelectorAll('#story .paragraph')].map(p => p.textContent);
    const range = document.createRange();
    const text = document.querySelector('#story .paragraph span').firstChild;
    range.setStart(text, 0);
    range.setEnd(text, 1);
    const letter = range.getBoundingClientRect();
    return { paragraphs, letter: { width: letter.width, height: letter.height }, scrollWidth: document.documentElement.scrollWidth };
  });
  assert.ok(got.scrollWidth <= 390, `${got.scrollWidth} px wide`);
  assert.ok(got.letter.width >= 6.5 && got.letter.height >= 14, JSON.stringify(got.letter));
  // The opening's first paragraph is one, its five lines joined; the next starts at its indent.
  assert.ok(got.paragraphs.some(p => p.startsWith('You come to slowly') && p.endsWith('over and over: ERROR.')), got.paragraphs[0]);
  assert.ok(got.paragraphs.some(p => p.startsWith('Footsteps splash')));
  await page.close();
});

test('on a phone, every letter a soft keyboard sends as key code 229 plays as on a desktop, and buttons offer the keys', async () => {
  const { KnownDevices } = await import('./page_driver.mjs').then(driver => driver.puppeteer());
  const page = await browser.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  const player = await Player.on(page);
  await page.goto(url);
  const cdp = await page.createCDPSession();
  const soft = async text => {
    for (const char of text) {
      await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
      await cdp.send('Input.insertText', { text: char });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
    }
  };
  const buttons = () => page.$$eval('#key-buttons button', all => all.map(b => b.textContent));
  await player.waitForText('5. Quit');
  await player.waiting();
  assert.deepEqual(await buttons(), ['1 New Game', '2 Load Game', '3 Instructions', '4 Credits', '5 Quit']);
  await soft('1');
  await player.waitForText('Run or Stay?');
  assert.equal(await player.waiting(), 'key');
  assert.deepEqual(await buttons(), ['s Stay', 'r Run']);
  await soft('r');
  await player.waitForText('You turn and run.');
  assert.equal(await player.waiting(), 'key');
  assert.deepEqual(await buttons(), ['Continue']);
  await soft(' ');
  await player.waitForText('Command:');
  assert.equal(await player.waiting(), 'line');
  for (const [word, answer] of [['location', 'In front of you is a door.'], ['forward', 'You are in a security station. The chairs stand empty and nobody is on']]) {
    await soft(word);
    await player.press('Enter');
    assert.equal(await player.waiting(), 'line');
    assert.equal((await player.screen())[0].trim(), answer);
  }
  // A tap on a button is its key.
  await soft('quit');
  await player.press('Enter');
  await player.waitForText('(y/n)');
  await player.waiting();
  assert.deepEqual(await buttons(), ['y Yes', 'n No']);
  await page.tap('#key-buttons button[data-key="y"]');
  await player.waitForText('5. Quit');
  await player.waiting();
  await page.tap('#key-buttons button[data-key="3"]');
  await player.waitForText('Command List');
  await shoot(page, 'phone');
  // Held sideways, the phone shows the whole screen, its keys beside it.
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true });
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await shoot(page, 'phone-sideways');
  const sideways = await page.evaluate(() => ({
    rows: [...document.querySelectorAll('.xterm-rows > div')].map(row => row.getBoundingClientRect().toJSON()),
    keys: document.querySelector('#key-buttons button').getBoundingClientRect().toJSON(),
    scrollWidth: document.documentElement.scrollWidth,
  }));
  assert.equal(sideways.rows.length, 25);
  for (const box of [...sideways.rows, sideways.keys])
    assert.ok(box.top >= 0 && box.bottom <= 390 && box.left >= 0 && box.right <= 844, JSON.stringify(box));
  assert.ok(sideways.scrollWidth <= 844);
  await page.close();
});

test('on a phone, the newest line stays in view above the keys, and a death offers its take-back as a button', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  const player = await Player.on(page);
  await page.goto(url);
  await player.startNewGame();
  await player.typeLine('forward');
  await player.waiting();
  await player.typeLine('back');  // the recreation room while the alarm sounds
  await player.waitForText('GAME OVER');
  assert.equal(await player.waiting(), 'key');
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.deepEqual(await page.$$eval('#key-buttons button', all => all.map(b => b.textContent)), ['u Take back', 'Main menu']);
  const view = await page.evaluate(() => {
    const story = document.querySelector('#story');
    const last = story.lastElementChild.lastElementChild.getBoundingClientRect();
    return { bottom: last.bottom, storyBottom: story.getBoundingClientRect().bottom, text: story.lastElementChild.lastElementChild.textContent };
  });
  assert.match(view.text, /^Press U to take back your last move/);
  assert.ok(view.bottom <= view.storyBottom + 1, JSON.stringify(view));
  await page.tap('#key-buttons button[data-key="u"]');
  await player.waitForText('security station');
  assert.equal(await player.waiting(), 'line');
  await page.close();
});

test('a screen reader hears each new piece once, as words, the title as VANTRELL, never the typed word', async () => {
  const { page, player } = await freshPage(1400, 700);
  const log = () => page.$$eval('[aria-live]', regions => regions.map(region => region.textContent).join('\n'));
  await player.waitForText('5. Quit');
  await player.waiting();
  assert.equal(await page.$eval('[aria-live]', region => region.getAttribute('role')), 'log');
  assert.ok((await log()).includes('VANTRELL'));
  await player.startNewGame();
  await player.typeLine('location');
  await player.waiting();
  const heard = await log();
  assert.ok(heard.includes('In front of you is a door.'), heard);
  assert.ok(!/[\u2500-\u259f]/.test(heard), 'no block or box character');
  assert.ok(!heard.includes('location'), 'the typed word is not read back');
  assert.equal(heard.split('Run or Stay?').length, 2, 'each piece once');
  // The page's heading, and labels for the game and its input.
  assert.equal(await page.$eval('h1', h => h.textContent), 'VANTRELL');
  assert.ok(await page.$eval('.xterm-helper-textarea', t => t.getAttribute('aria-label')));
  assert.ok(await page.$eval('#screen', s => s.getAttribute('aria-label')));
  // From the keyboard alone: Tab leaves the game for the page's controls.
  assert.equal(await page.evaluate(() => document.activeElement.className), 'xterm-helper-textarea');
  await player.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'show-keys');
  await page.close();
});

test('a key pressed after a click beside the game reaches it', async () => {
  const { page, player } = await freshPage(1400, 700);
  await player.waitForText('5. Quit');
  await player.waiting();
  await page.mouse.click(3, 690);
  await player.typeChar('3');
  await player.waitForText('Command List');
  await page.close();
});

test('opened as a file, the page says to serve it over http, and how', async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(join(pageFolder, 'index.html')).href);
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /served over http/);
  assert.match(text, /scripts\/web/);
  await page.close();
});
