// The save slots in IndexedDB, one record each: a save reads and writes only its own, so tabs
// open side by side never undo each other's saves. The records keep the layout of the page's
// earlier builds (emscripten's IDBFS: a key per path, the bytes under `contents`), so saves
// made with those load as they were.
const databaseName = '/slots';
const storeName = 'FILE_DATA';
const version = 21;
const fileType = 0o170000, regularFile = 0o100000;
const keyOf = name => `/slots/${name}`;

let opening = null;

// The database, opened once and again after another tab asked to change it.
function database() {
  opening ??= new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, version);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore(storeName);
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = () => {
      const db = request.result;
      db.onversionchange = () => {
        db.close();
        opening = null;
      };
      resolve(db);
    };
    request.onerror = () => reject(request.error);
  }).catch(error => {
    opening = null;
    throw error;
  });
  return opening;
}

// A record's bytes; null for one that is not a regular file's (never written by the game, or
// damaged in storage), which is then read as a damaged save is.
function bytesOf(record) {
  if (typeof record !== 'object' || record === null) return null;
  if (typeof record.mode === 'number' && (record.mode & fileType) !== regularFile) return null;
  return record.contents instanceof Uint8Array ? record.contents : null;
}

function timeOf(record) {
  return record?.timestamp instanceof Date && !isNaN(record.timestamp) ? record.timestamp : null;
}

async function request(mode, work) {
  const db = await database();
  return new Promise((resolve, reject) => {
    // Strict: a save counts only once it is on the disk, not merely in the browser's hands.
    const transaction = db.transaction(storeName, mode, { durability: 'strict' });
    const result = work(transaction.objectStore(storeName));
    transaction.oncomplete = () => resolve(result.result);
    transaction.onerror = transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
  });
}

// The slot file's bytes, empty ones for a record that cannot be read, or null for an empty
// slot (and where the browser keeps no storage).
export async function readSlot(name) {
  try {
    const record = await request('readonly', store => store.get(keyOf(name)));
    if (record === undefined) return null;
    return bytesOf(record) ?? new Uint8Array(0);
  } catch {
    return null;
  }
}

// When the slot was last saved, or null for an empty slot or one whose record cannot be read.
export async function savedAt(name) {
  try {
    const record = await request('readonly', store => store.get(keyOf(name)));
    return bytesOf(record) ? timeOf(record) : null;
  } catch {
    return null;
  }
}

// True once the slot holds exactly these bytes; on false it holds what it held.
export async function writeSlot(name, contents) {
  try {
    await request('readwrite', store => store.put({ timestamp: new Date(), mode: regularFile | 0o644, contents }, keyOf(name)));
    return true;
  } catch {
    return false;
  }
}

// Each slot as the panel shows it: { state: 'empty' | 'saved' | 'unreadable', savedAt }, or
// null where the browser keeps no storage.
export async function listSlots(names) {
  try {
    const records = await request('readonly', store => {
      const got = names.map(name => store.get(keyOf(name)));
      return { get result() { return got.map(each => each.result); } };
    });
    return records.map(record => {
      if (record === undefined) return { state: 'empty', savedAt: null };
      return { state: bytesOf(record) ? 'saved' : 'unreadable', savedAt: timeOf(record) };
    });
  } catch {
    return null;
  }
}
