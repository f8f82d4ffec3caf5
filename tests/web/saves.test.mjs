// The page's saved games in headless Chromium: slots saved in two tabs at once, export to and
// import from the terminal game's slot files, Resume after a reload with the leave warning,
// records in storage that cannot be read, the persistence note and the transcript.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { Player, servePageToBrowser } from './page_driver.mjs';

const terminalGame = process.env.VANTRELL_BINARY ?? fileURLToPath(new URL('../../build/vantrell', import.meta.url));
const damaged = 'Invalid Location/Save game, quit to menu.';
// From the start, through the first door.
const stepForward = ['action', 'door', ' '];

let url, browser, stop;
const folders = [];

before(async () => ({ url, browser, stop } = await servePageToBrowser()));
after(async () => {
  await stop?.();
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

function folder() {
  const made = mkdtempSync(join(tmpdir(), 'vantrell-saves-'));
  folders.push(made);
  return made;
}

// A context of its own, so each test starts with empty storage; its downloads go to `downloads`.
async function freshContext(downloads) {
  return browser.createBrowserContext(downloads ? { downloadBehavior: { policy: 'allow', downloadPath: downloads } } : {});
}

// A tab at the main menu. `dialogs` records every dialog it raised; a confirm is answered as
// `confirming` says at the time, a leave warning is always accepted.
async function openTab(context) {
  const page = await context.newPage();
  const tab = { page, player: await Player.on(page), dialogs: [], confirming: true };
  page.on('dialog', dialog => {
    tab.dialogs.push({ type: dialog.type(), message: dialog.message() });
    if (dialog.type() === 'confirm' && !tab.confirming) dialog.dismiss();
    else dialog.accept();
  });
  await page.goto(url);
  await tab.player.waitForText('5. Quit');
  await tab.player.waiting();
  return tab;
}

// Plays keys and words as a script does: at a key wait one character, at a prompt one word.
async function play(player, steps) {
  for (const step of steps) {
    if ((await player.waiting()) === 'key') await player.typeChar(step);
    else await player.typeLine(step);
  }
  return player.waiting();
}

// What the screen shows above the command prompt it waits at.
async function described(player) {
  assert.equal(await player.waiting(), 'line', (await player.screen()).join('\n'));
  const rows = (await player.screen()).filter(row => row !== '');
  assert.equal(rows.at(-1), 'Command:');
  return rows.slice(0, -1);
}

// Over a slot that holds a game, once the player has said so.
async function saveInto(player, slot) {
  await play(player, ['save', String(slot)]);
  if ((await player.screen()).some(row => row.endsWith('Save over it? (y/n)'))) await play(player, ['y']);
  assert.ok((await player.screen()).includes('Saved.'), `saved into slot ${slot}: ${(await player.screen()).join('\n')}`);
}

// From the main menu, the slot loaded; what it describes.
async function loadFromMenu(player, slot) {
  await play(player, ['2', String(slot)]);
  return described(player);
}

async function backToMenu(player) {
  await play(player, ['quit']);
  await player.waitForText('5. Quit');
}

// The rows of the place the terminal game describes at its last "location".
function terminalPlace(directory, input) {
  const screens = execFileSync(terminalGame, input.args ?? [], { cwd: directory, input: input.text }).toString();
  const lines = screens.split(/[\n\f]/);
  const asked = lines.lastIndexOf('Command: location');
  const next = lines.findIndex((line, i) => i > asked && line.startsWith('Command:'));
  return lines.slice(asked + 1, next).filter(line => line !== '');
}

async function waitForFile(directory, name) {
  const path = join(directory, name);
  for (let i = 0; i < 200 && !(existsSync(path) && !readdirSync(directory).some(f => f.endsWith('.crdownload'))); i++)
    await new Promise(resolve => setTimeout(resolve, 25));
  return readFileSync(path);
}

async function importInto(tab, slot, path) {
  const [chooser] = await Promise.all([tab.page.waitForFileChooser(), tab.page.click(`button[data-import="${slot}"]`)]);
  await chooser.accept([path]);
  await tab.page.waitForFunction(() => document.getElementById('saves-message').textContent !== '');
  const message = await tab.page.$eval('#saves-message', element => element.textContent);
  await tab.page.$eval('#saves-message', element => { element.textContent = ''; });
  return message;
}

const slotState = (tab, slot) =>
  tab.page.$eval(`button[data-export="${slot}"]`, button => button.closest('tr').querySelector('.state').textContent);

test('two tabs save into their own slots, and each load reads what is stored now', async () => {
  const context = await freshContext();
  const a = await openTab(context);
  const b = await openTab(context);
  await play(a.player, ['1', 'r', ' ', ...stepForward]);
  const station = await described(a.player);
  await play(b.player, ['1', 'r', ' ', 'location']);
  const hallway = await described(b.player);
  assert.notDeepEqual(station, hallway);

  await saveInto(a.player, 2);
  await saveInto(b.player, 3);
  await backToMenu(b.player);
  assert.deepEqual(await loadFromMenu(b.player, 2), station, 'B finds the game A saved after B opened');

  const fresh = await openTab(context);
  assert.deepEqual(await loadFromMenu(fresh.player, 2), station);
  await backToMenu(fresh.player);
  assert.deepEqual(await loadFromMenu(fresh.player, 3), hallway);
  // The panel of a tab that saved nothing shows the other tabs' saves.
  await a.page.waitForFunction(() => [...document.querySelectorAll('#saves .state')].map(s => s.textContent)
    .filter(text => text.startsWith('saved')).length === 2);
  await context.close();
});

test('an exported slot loads in the terminal game where the page saved it', async () => {
  const downloads = folder();
  const context = await freshContext(downloads);
  const tab = await openTab(context);
  assert.equal(await tab.page.$eval('button[data-export="2"]', button => button.disabled), true, 'nothing to export');
  await play(tab.player, ['1', 'r', ' ', ...stepForward, 'location']);
  const here = await described(tab.player);
  await saveInto(tab.player, 2);
  await tab.page.waitForFunction(() => !document.querySelector('button[data-export="2"]').disabled);
  assert.match(await slotState(tab, 2), /^saved /);
  await tab.page.click('button[data-export="2"]');
  const exported = await waitForFile(downloads, 'vantrell.s2');

  const terminal = folder();
  writeFileSync(join(terminal, 'vantrell.s2'), exported);
  assert.deepEqual(terminalPlace(terminal, { args: ['-l', '2'], text: 'location\nquit\n5\n' }), here);
  // The same bytes as the terminal writes for that game.
  execFileSync(terminalGame, [], { cwd: terminal, input: '1\nr\n \naction\ndoor\n \nsave\n1\nquit\n5\n' });
  assert.deepEqual(readFileSync(join(terminal, 'vantrell.s1')), exported);
  await context.close();
});

test('a slot file of the terminal game imports and loads in the page; a damaged one is refused', async () => {
  const terminal = folder();
  const place = terminalPlace(terminal, { text: '1\nr\n \naction\ndoor\n \nsave\n1\nlocation\nquit\n5\n' });
  const slotFile = join(terminal, 'vantrell.s1');
  const damagedFile = join(terminal, 'damaged.s1');
  // Its location, the fourteenth line, one the game does not know.
  const lines = readFileSync(slotFile, 'latin1').split('\n');
  lines[13] = 'nowhere';
  writeFileSync(damagedFile, lines.join('\n'), 'latin1');

  const context = await freshContext();
  const tab = await openTab(context);
  assert.equal(await importInto(tab, 1, damagedFile), `Not imported: "${damaged}" Slot 1 is unchanged.`);
  assert.equal(await slotState(tab, 1), 'empty');
  assert.equal(await importInto(tab, 1, slotFile), 'Imported into slot 1.');
  assert.deepEqual(tab.dialogs, [], 'an empty slot is filled without asking');
  assert.deepEqual(await loadFromMenu(tab.player, 1), place);

  // Over a full slot the page asks first; declined, the slot keeps its game.
  await backToMenu(tab.player);
  tab.confirming = false;
  const before = await slotState(tab, 1);
  const [chooser] = await Promise.all([tab.page.waitForFileChooser(), tab.page.click('button[data-import="1"]')]);
  await chooser.accept([slotFile]);
  for (let i = 0; i < 200 && tab.dialogs.length === 0; i++) await new Promise(resolve => setTimeout(resolve, 25));
  assert.equal(tab.dialogs.length, 1);
  assert.equal(tab.dialogs[0].type, 'confirm');
  assert.match(tab.dialogs[0].message, /^Slot 1 holds a saved game\./);
  assert.equal(await slotState(tab, 1), before);
  assert.deepEqual(await loadFromMenu(tab.player, 1), place);
  await context.close();
});

test('a reload goes on from the last command prompt with Resume, after a leave warning', async () => {
  const context = await freshContext();
  const tab = await openTab(context);
  const resumeShown = () => tab.page.$eval('.resume', line => !line.hidden);
  assert.equal(await resumeShown(), false);
  await play(tab.player, ['1', 'r', ' ', ...stepForward, 'location']);
  const here = await described(tab.player);
  assert.equal(await resumeShown(), false, 'not while the game is in play');

  await tab.page.reload();
  await tab.player.waitForText('5. Quit');
  assert.deepEqual(tab.dialogs.map(d => d.type), ['beforeunload'], 'unsaved progress warns before leaving');
  assert.equal(await resumeShown(), true);
  await tab.page.click('#resume');
  assert.deepEqual(await described(tab.player), here);
  assert.equal(await resumeShown(), false);

  // Saved, it leaves without a warning; the game still goes on after a reload.
  await saveInto(tab.player, 1);
  tab.dialogs.length = 0;
  await tab.page.reload();
  await tab.player.waitForText('5. Quit');
  assert.deepEqual(tab.dialogs, []);
  assert.equal(await resumeShown(), true);

  // Quitting to the menu discards it; so does a new game.
  await tab.page.click('#resume');
  await described(tab.player);
  await backToMenu(tab.player);
  assert.equal(await resumeShown(), false);
  await tab.page.reload();
  await tab.player.waitForText('5. Quit');
  assert.equal(await resumeShown(), false);
  assert.deepEqual(tab.dialogs, []);

  await play(tab.player, ['1', 'r', ' ', 'location']);
  await tab.page.reload();
  await tab.player.waitForText('5. Quit');
  await tab.player.waiting();
  await tab.player.typeChar('1');
  await tab.player.waiting();
  assert.equal(await resumeShown(), false, 'a new game discards the kept one');
  await context.close();
});

test('records in storage that cannot be read are read as damaged, and saving over them works', async () => {
  const context = await freshContext();
  const tab = await openTab(context);
  await tab.page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/slots', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
    request.onsuccess = () => {
      const transaction = request.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      const when = new Date();
      store.put({ timestamp: when, mode: 0o100644 }, '/slots/vantrell.s1');
      store.put({ timestamp: when, mode: 0o120777, contents: new Uint8Array([52, 10]) }, '/slots/vantrell.s2');
      store.put({ timestamp: when, mode: 0o100644, contents: [52, 10] }, '/slots/vantrell.s3');
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
      transaction.onerror = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }));
  await tab.page.reload();
  await tab.player.waitForText('5. Quit');
  for (const slot of [1, 2, 3]) {
    assert.equal(await slotState(tab, slot), 'damaged');
    await play(tab.player, ['2', String(slot)]);
    assert.ok((await tab.player.screen()).includes(damaged), `slot ${slot}`);
    await play(tab.player, [' ', '4']);
    await tab.player.waitForText('5. Quit');
  }
  await play(tab.player, ['1', 'r', ' ', ...stepForward, 'location']);
  const here = await described(tab.player);
  for (const slot of [1, 2, 3]) await saveInto(tab.player, slot);
  await backToMenu(tab.player);
  for (const slot of [1, 2, 3]) {
    assert.deepEqual(await loadFromMenu(tab.player, slot), here);
    await backToMenu(tab.player);
  }
  await context.close();
});

test('the first save notes beside the game that the browser has not promised to keep it', async () => {
  const context = await freshContext();
  const tab = await openTab(context);
  const noted = () => tab.page.$eval('#saves-lasting', line => !line.hidden);
  assert.equal(await noted(), false);
  await play(tab.player, ['1', 'r', ' ']);
  await saveInto(tab.player, 1);
  await tab.page.waitForFunction(() => !document.getElementById('saves-lasting').hidden);
  assert.match(await tab.page.$eval('#saves-lasting', line => line.textContent), /Export/);

  // Where the browser keeps them for good, nothing is said.
  const kept = await openTab(context);
  await kept.page.evaluate(() => { navigator.storage.persist = async () => true; });
  await play(kept.player, ['1', 'r', ' ']);
  await saveInto(kept.player, 2);
  await new Promise(resolve => setTimeout(resolve, 200));
  assert.equal(await kept.page.$eval('#saves-lasting', line => line.hidden), true);
  await context.close();
});

test('the transcript downloads as the terminal game writes it with --transcript', async () => {
  const downloads = folder();
  const context = await freshContext(downloads);
  const tab = await openTab(context);
  await play(tab.player, ['1', 'r', ' ', 'examine', 'door', 'location', 'quit']);
  await tab.player.waitForText('5. Quit');
  await tab.page.click('#transcript');
  const transcript = await waitForFile(downloads, 'vantrell-transcript.txt');

  const terminal = folder();
  execFileSync(terminalGame, ['-t', 'game.txt'], { cwd: terminal, input: '1\nr\n \nexamine\ndoor\nlocation\nquit\n', stdio: ['pipe', 'ignore', 'ignore'] });
  // The menu's last line end waits for the key pressed there, as in the terminal's file until
  // the game finishes.
  assert.equal(transcript.toString() + '\n', readFileSync(join(terminal, 'game.txt'), 'utf8'));
  assert.match(transcript.toString(), /\nCommand: examine\nObject: door\n/);
  assert.match(transcript.toString(), /\nRun or Stay\? r\n/);
  await context.close();
});
