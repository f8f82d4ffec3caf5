// Serves a folder of static files on 127.0.0.1: the built page, for play and for its tests.
//   node web/serve.mjs FOLDER [PORT]
// A folder asked for without its slash is sent to the address with it; each file carries an
// ETag and Last-Modified, so a browser that has it is told so (304) instead of sent it again,
// and goes out compressed where the browser takes gzip or Brotli.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
};

const encoders = {
  br: body => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } }),
  gzip: body => gzipSync(body),
};

// The encoding the browser takes that we have, best first; none when it takes neither.
function encodingFor(accepted = '') {
  const taken = accepted.split(',').map(part => part.trim().split(';'))
    .filter(([, q]) => !q || Number(q.split('=')[1]) > 0).map(([name]) => name.trim());
  return Object.keys(encoders).find(name => taken.includes(name) || taken.includes('*'));
}

// Resolves to the server once it listens; port 0 takes any free port.
export function serve(folder, port = 0) {
  // Compressed bodies, kept while their file stays as it was.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const path = decodeURIComponent(url.pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    // No path may climb out of the folder.
    if (!file.startsWith(normalize(folder + '/'))) {
      response.writeHead(403).end();
      return;
    }
    try {
      const info = await stat(file);
      if (info.isDirectory()) {
        response.writeHead(301, { Location: `${url.pathname}/${url.search}` }).end();
        return;
      }
      const tag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
      const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'ETag': tag,
        'Last-Modified': modified.toUTCString(),
        'Vary': 'Accept-Encoding',
      };
      const since = request.headers['if-modified-since'];
      const unchanged = request.headers['if-none-match'] !== undefined
        ? request.headers['if-none-match'].split(',').map(t => t.trim().replace(/^W\//, '')).includes(tag)
        : since !== undefined && Date.parse(since) >= modified.getTime();
      if (unchanged) {
        response.writeHead(304, headers).end();
        return;
      }
      let body = await readFile(file);
      const encoding = body.length > 512 ? encodingFor(request.headers['accept-encoding']) : undefined;
      if (encoding) {
        const key = `${encoding} ${file}`;
        if (compressed.get(key)?.tag !== tag) compressed.set(key, { tag, body: encoders[encoding](body) });
        body = compressed.get(key).body;
        headers['Content-Encoding'] = encoding;
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8000'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`Vantrell is at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops the server)`);
}
