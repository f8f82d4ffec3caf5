// The static server that scripts/web plays the page from: folders, MIME types, revalidation and
// compression, on a small folder of its own.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { serve } from '../../web/serve.mjs';

const page = '<!doctype html><title>t</title>' + 'words '.repeat(200);
let folder, server, port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'vantrell-serve-'));
  mkdirSync(join(folder, 'game'));
  writeFileSync(join(folder, 'game', 'index.html'), page);
  writeFileSync(join(folder, 'game.mjs'), 'export {};');
  writeFileSync(join(folder, 'game.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  server = await serve(folder, 0);
  port = server.address().port;
});

after(() => {
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    request({ host: '127.0.0.1', port, path, headers }, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

test('a folder without its slash is sent to the address with it', async () => {
  const moved = await get('/game?x=1');
  assert.equal(moved.status, 301);
  assert.equal(moved.headers.location, '/game/?x=1');
  const { status, body } = await get('/game/');
  assert.equal(status, 200);
  assert.equal(body.toString(), page);
});

test('modules and WebAssembly go out with the types a browser insists on', async () => {
  assert.match((await get('/game.mjs')).headers['content-type'], /^text\/javascript/);
  assert.equal((await get('/game.wasm')).headers['content-type'], 'application/wasm');
  assert.equal((await get('/nothing.js')).status, 404);
  assert.equal((await get('/..%2f..%2fetc%2fpasswd')).status, 403);
});

test('a file the browser already has is not sent again', async () => {
  const first = await get('/game/');
  assert.ok(first.headers.etag);
  assert.ok(first.headers['last-modified']);
  for (const headers of [{ 'If-None-Match': first.headers.etag }, { 'If-Modified-Since': first.headers['last-modified'] }]) {
    const again = await get('/game/', headers);
    assert.equal(again.status, 304, JSON.stringify(headers));
    assert.equal(again.body.length, 0);
  }
  assert.equal((await get('/game/', { 'If-None-Match': '"other"' })).status, 200);
});

test('a browser that takes compression gets it, Brotli first, and one that does not gets the file', async () => {
  const cases = [
    { accepts: 'gzip, deflate', encoding: 'gzip', unpack: gunzipSync },
    { accepts: 'gzip, deflate, br', encoding: 'br', unpack: brotliDecompressSync },
    { accepts: 'br;q=0, gzip', encoding: 'gzip', unpack: gunzipSync },
    { accepts: undefined, encoding: undefined, unpack: body => body },
  ];
  for (const { accepts, encoding, unpack } of cases) {
    const { headers, body } = await get('/game/', accepts ? { 'Accept-Encoding': accepts } : {});
    assert.equal(headers['content-encoding'], encoding, accepts);
    assert.equal(headers.vary, 'Accept-Encoding');
    assert.equal(unpack(body).toString(), page, accepts);
    if (encoding) assert.ok(body.length < page.length / 4);
  }
});
