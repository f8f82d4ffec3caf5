// The page's reading of the game's output: the bytes the terminal is sent made into lines, and
// the lines into what the reading view and the live region show.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Story, blocksOf, lineText, wordsOf } from '../../web/ui/story.mjs';

const normal = '\x1b[34;40m', highlight = '\x1b[37;40m', heading = '\x1b[37;44m';
const clear = '\x1b[2J\x1b[H';
const storyOf = (...writes) => {
  const story = new Story();
  for (const bytes of writes) story.write(new TextEncoder().encode(bytes));
  return story;
};
const said = lines => blocksOf(lines).map(block => [block.kind, wordsOf(block)]);

test('a paragraph runs from its indent over the lines after it; other lines keep their own', () => {
  const story = storyOf(normal,
    '   You come to slowly, as if surfacing\nfrom deep water.\n   Footsteps splash.\n\n',
    'Run or Stay?\n',
    '   You wade in.\nPress any key to continue . . .\n',
    '   The guard slumps.\n', highlight, 'You gain a 9mm Pistol.\n',
    normal, '1. Fire Primary Weapon     6. Reload Primary Weapon\n',
    'Primary Ammo:    0      Primary Clips:  0\n');
  assert.deepEqual(said(story.lines), [
    ['paragraph', 'You come to slowly, as if surfacing from deep water.'],
    ['paragraph', 'Footsteps splash.'],
    ['gap', ''],
    ['line', 'Run or Stay?'],
    ['paragraph', 'You wade in.'],
    ['line', 'Press any key to continue . . .'],
    ['paragraph', 'The guard slumps.'],
    ['line', 'You gain a 9mm Pistol.'],
    ['line', '1. Fire Primary Weapon 6. Reload Primary Weapon'],
    ['line', 'Primary Ammo: 0 Primary Clips: 0'],
  ]);
  const gain = blocksOf(story.lines).at(-3);
  assert.equal(gain.cells[0].fg, 7, 'the colours are kept');
});

test('the title\'s rows of blocks are one title, said as its name', () => {
  const story = storyOf(heading, '             \u2588  \u2588   \u2588\u2588\n', '              \u2588\u2588   \u2588  \u2588\n',
    '\n', '                                    0.0121b\n');
  assert.deepEqual(said(story.lines), [['title', 'VANTRELL'], ['gap', ''], ['line', '0.0121b']]);
});

test('a word prompt\'s line ends as edited, and the typed word is not said', () => {
  // The prompt, then "locaton" typed, two Lefts, an "i" and Enter, as the page's editor redraws.
  const story = storyOf(normal, 'Command: ');
  story.promptShown();
  const redraws = ['l', 'lo', 'loc', 'loca', 'locat', 'locato', 'locaton', 'locaton', 'locaton', 'locaiton'];
  for (const line of redraws) {
    story.write(new TextEncoder().encode(`\x1b[10G${line}\x1b[K\x1b[${10 + line.length}G`));
    story.promptShown();  // each key is a wait of its own
  }
  story.write(new TextEncoder().encode('\n'));
  const [line] = story.lines;
  assert.equal(lineText(line), 'Command: locaiton');
  assert.deepEqual(said(story.lines), [['line', 'Command:']]);
});

test('a clear starts a new screen, and a sequence cut between two writes is read whole', () => {
  const story = storyOf(normal, 'Saved.\nCommand: ', clear, '\x1b[3', '7;40mYou open the door.\n');
  assert.deepEqual(story.lines.map(line => [line.screen, lineText(line)]), [[0, 'Saved.'], [1, 'You open the door.']]);
  assert.equal(story.lines[1].cells[0].fg, 7);
  assert.equal(story.openLine().cells.length, 0);
});
