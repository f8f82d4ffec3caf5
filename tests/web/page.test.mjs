// The built page in headless Chromium, played through the keyboard from the main menu to the
// end of the demo along the piped walkthrough, with a save, a reload and a load on the way.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { Player, ScriptPlay, keys, launchBrowser, startServer, walkthroughFile } from './page_driver.mjs';

// The title as the terminal game draws it, one row of blocks per line.
const banner = [
  '             █  █   ██   █  █  ████  ███   ████  █     █',
  '             █  █  █  █  ██ █   ██   █  █  █     █     █',
  '             █  █  ████  █ ██   ██   ███   ███   █     █',
  '              ██   █  █  █  █   ██   █ █   █     █     █',
  '              ██   █  █  █  █   ██   █  █  ████  ████  ████',
];
// Palette entries in ANSI order.
const black = 0, blue = 4, lightGrey = 7;
const ended = 'The game has ended. Press any key to play again.';

let server, url, browser, close, profile, page, player, play;
const lastLine = rows => rows.filter(row => row !== '').at(-1) ?? '';

before(async () => {
  ({ server, url } = await startServer());
  ({ browser, close, profile } = await launchBrowser());
  page = await browser.newPage();
  player = await Player.on(page);
  play = new ScriptPlay(player, readFileSync(walkthroughFile, 'utf8'));
  await page.goto(url);
});

after(async () => {
  await close?.();
  server?.close();
});

test('the main menu draws the title in light grey blocks on blue', async () => {
  await player.waitForText('5. Quit');
  const rows = await player.screen();
  assert.deepEqual(rows.slice(1, 6), banner);
  for (let row = 1; row <= 5; row++) {
    const cells = await player.cells(row);
    const blocks = cells.filter(cell => cell.char === '█');
    assert.ok(blocks.length > 0);
    for (const cell of blocks) assert.deepEqual([cell.fg, cell.bg], [lightGrey, blue], `row ${row}`);
    // The blue stops at the last block.
    assert.notEqual(cells[banner[row - 1].length].bg, blue);
  }
  const quit = (await player.cells(rows.indexOf('                                 5. Quit'))).at(33);
  assert.deepEqual([quit.char, quit.fg, quit.bg], ['5', blue, black]);
  assert.equal(await player.waiting(), 'key');
});

test('arrows, function keys, Alt and Esc at a choice choose nothing and show nothing', async () => {
  await play.until(wait => wait === 'key' && play.shown('Run or Stay?') >= 0);
  const before = await player.screen();
  for (const key of [keys.up, keys.down, keys.left, keys.right, keys.home, keys.pageUp, keys.f1, keys.f5, keys.f12])
    await player.press(key);
  await player.withAlt('x');
  await player.press(keys.escape);
  assert.equal(await player.waiting(), 'key');
  assert.deepEqual(await player.screen(), before);
});

test('a fight is fought through its menu of single keys', async () => {
  await play.until((wait, rows) => wait === 'line' && play.shown('You killed the') >= 0 && lastLine(rows).startsWith('Command:'));
  const attacked = play.shown('You are attacked by');
  assert.ok(attacked >= 0);
  assert.ok(play.seen[attacked].includes('2. Fire Secondary Weapon'));
  assert.ok(play.shown('You inflict') >= attacked);
  assert.ok(play.shown('You killed the') >= attacked);
});

let here;  // the place described before the save

test('the word prompt echoes, edits and recalls lines', async () => {
  await page.keyboard.type('locaton');
  await player.press(keys.left);
  await player.press(keys.left);
  await page.keyboard.type('i');
  for (const key of [keys.f5, keys.pageUp, keys.escape]) await player.press(key);
  await player.waiting();
  assert.equal(lastLine(await player.screen()), 'Command: location');
  await player.press(keys.enter);
  assert.equal(await player.waiting(), 'line');
  // The place is described anew on a cleared screen.
  let rows = (await player.screen()).filter(row => row !== '');
  assert.equal(rows.at(-1), 'Command:');
  here = rows.slice(0, -1);
  assert.ok(here.length > 0, 'the place is described');

  await player.press(keys.up);
  await player.waiting();
  assert.equal(lastLine(await player.screen()), 'Command: location');
  await player.press(keys.enter);
  await player.waiting();
  rows = await player.screen();
  for (const line of here) assert.ok(rows.includes(line), `described again: ${line}`);
});

// Loads slot 1 from the main menu and checks that the game goes on where the save was made.
async function loadSlotOne(when) {
  await player.waitForText('5. Quit');
  await player.typeChar('2');
  await player.waiting();
  assert.ok((await player.screen()).includes('Load Game'));
  await player.typeChar('1');
  assert.equal(await player.waiting(), 'line');
  const rows = await player.screen();
  for (const line of here) assert.ok(rows.includes(line), `${when}: ${line}`);
}

test('a save survives a reload and a browser restart, and loading it lands where it was made', async () => {
  await player.typeLine('save');
  assert.equal(await player.waiting(), 'key');
  assert.ok((await player.screen()).includes('Save Game'));
  await player.typeChar('1');
  assert.equal(await player.waiting(), 'line');
  assert.ok((await player.screen()).includes('Saved.'));

  await page.reload();
  await loadSlotOne('after a reload');

  await close(true);
  ({ browser, close } = await launchBrowser(profile));
  page = await browser.newPage();
  player = play.player = await Player.on(page);
  await page.goto(url);
  await loadSlotOne('after a restart');
});

test('the walkthrough plays on to the end of the demo', async () => {
  assert.equal(await play.until(), null);
  assert.ok(play.shown('END OF DEMO') >= 0);
  assert.equal(play.shown('You have been killed.'), -1);
});

test('Quit ends the game on the page, and a key starts it again', async () => {
  assert.ok((await player.screen()).includes(ended));
  assert.equal(await player.waiting(), 'key');
  await player.typeChar('x');
  await player.waitForText('5. Quit');
  assert.ok(!(await player.screen()).includes(ended));
});

test('where the browser refuses its storage, a save says it could not be made', async () => {
  const context = await browser.createBrowserContext();
  const refused = await context.newPage();
  await refused.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  const denied = await Player.on(refused);
  await refused.goto(url);
  assert.equal(await denied.startNewGame(), 'line');
  await denied.typeLine('save');
  await denied.waiting();
  await denied.typeChar('1');
  await denied.waiting();
  assert.ok((await denied.screen()).includes('The game could not be saved. Slot 1 is unchanged.'));
  // Nor does it linger in the page.
  await denied.typeLine('quit');
  await denied.waiting();
  await denied.typeChar('2');
  await denied.waiting();
  await denied.typeChar('1');
  await denied.waiting();
  assert.ok((await denied.screen()).includes('Slot 1 is empty.'));
  await context.close();
});

test('where the browser\'s storage is full, a save says so and the slot keeps the save before it', async () => {
  const context = await browser.createBrowserContext();
  const full = await context.newPage();
  const player = await Player.on(full);
  await full.goto(url);
  assert.equal(await player.startNewGame(), 'line');
  await player.typeLine('location');
  await player.waiting();
  const hallway = (await player.screen()).filter(row => row !== '').slice(0, -1);
  await player.typeLine('save');
  await player.waiting();
  await player.typeChar('2');
  await player.waiting();
  assert.ok((await player.screen()).includes('Saved.'));

  await player.typeLine('action');
  await player.waiting();
  await player.typeLine('door');
  assert.equal(await player.waiting(), 'key');
  await full.evaluate(() => {
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await player.typeChar(' ');
  await player.waiting();
  await player.typeLine('save');
  await player.waiting();
  await player.typeChar('2');
  await player.waitForText('Save over it? (y/n)');
  await player.waiting();
  await player.typeChar('y');
  await player.waiting();
  assert.ok((await player.screen()).includes('The game could not be saved. Slot 2 is unchanged.'));

  // Unchanged in the page as in storage.
  for (const reload of [false, true]) {
    if (reload) await full.reload();
    else {
      // The failed save kept nothing: quitting asks before the play since the last is lost.
      await player.typeLine('quit');
      assert.equal(await player.waiting(), 'key');
      await player.typeChar('y');
      await player.waitForText('5. Quit');
    }
    await player.waiting();
    await player.typeChar('2');
    await player.waiting();
    await player.typeChar('2');
    assert.equal(await player.waiting(), 'line');
    const rows = await player.screen();
    for (const line of hallway) assert.ok(rows.includes(line), `${reload ? 'after a reload' : 'in the page'}: ${line}`);
    if (!reload) await player.typeLine('quit');
  }
  await context.close();
});

test('a paste of 10 MB at a word prompt is cut where the line ends, and the game goes on', async () => {
  const context = await browser.createBrowserContext();
  const pasting = await context.newPage();
  const player = await Player.on(pasting);
  await pasting.goto(url);
  assert.equal(await player.startNewGame(), 'line');
  await pasting.evaluate(() => {
    const { terminal } = window.vantrell;
    const write = terminal.write.bind(terminal);
    window.vantrellWritten = 0;
    terminal.write = (data, callback) => {
      window.vantrellWritten += data.length;
      return write(data, callback);
    };
    terminal.paste('x'.repeat(10 * 1024 * 1024));
  });
  assert.equal(await player.waiting(120000), 'line');
  assert.equal(lastLine(await player.screen()), `Command: ${'x'.repeat(70)}`);
  assert.ok(await pasting.evaluate(() => window.vantrellWritten) < 10000, 'the line was drawn for dropped characters');
  await player.press(keys.enter);
  await player.waiting();
  assert.ok((await player.screen()).includes('Invalid Command.'));
  await player.typeLine('location');
  assert.equal(await player.waiting(), 'line');
  assert.ok((await player.screenText()).includes('In front of you is a door.'), 'the place is not described');
  await context.close();
});
