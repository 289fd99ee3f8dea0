// The player's folder in the browser: mounted on IndexedDB and read back before main()
// runs, then written back whenever the game has changed a file. Writes never overlap:
// one that is asked for while another runs follows it, so the last change is kept.
//
// What keeps a farm safe here:
// - One tab plays at a time (furrowTab below); the others wait behind a cover and read
//   the store only once they play.
// - A visit that could not read the store never writes to it: its empty folder would
//   otherwise replace the farm the store still holds.
// - A write never removes save.sav from the store unless the same write stores its
//   replacement or the copy it was set aside as.
// - A failed write is told to the game (Module.furrowStoreFault), which tells the player.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    var folder = Module.furrowDataFolder || '/data';
    Module.furrowFolder = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    furrowKeepSaveUnlessReplaced(folder + '/save.sav');
    furrowAnswerAbortedWrites();
    addRunDependency('furrow-data');
    furrowTab.claim(function () {
        FS.syncfs(true, function (error) {
            if (error) {
                Module.furrowStoreUnread = true;
                furrowStoreFailed('the browser\'s storage could not be read (' + furrowWhy(error) + '), so nothing is ' +
                                  'saved until the page is reloaded; your farm there is safe, and Export save still works');
            }
            removeRunDependency('furrow-data');
        });
    });
});

Module.furrowStoreUnread = false;  // the store could not be read: this visit never writes to it
Module.furrowStoreClosed = false;  // another tab plays now, or an import waits for a reload
Module.furrowStoreFault = '';      // why the last write to the store failed, or empty
Module.furrowStoreChanges = 0;     // counts changes of the fault, for the game to notice cheaply
Module.furrowPersisting = false;
Module.furrowPersistAgain = false;
Module.furrowPersisted = 0;
var furrowStoredWaiters = [];
var furrowAskedToPersist = false;
var furrowWritingAtOnce = false;  // the files written now go to the store in one transaction

Module.furrowPersist = function () {
    if (Module.furrowStoreUnread || Module.furrowStoreClosed || furrowWritingAtOnce) return;
    // The browser may clear a site's storage when space runs low, unless asked not to.
    if (!furrowAskedToPersist && navigator.storage && navigator.storage.persist) {
        furrowAskedToPersist = true;
        navigator.storage.persist().catch(function () {});
    }
    furrowSync();
};

// The page is going away: a write that waits for the store's listing would not get there,
// so `save` writes the folder and every file of it goes into one transaction begun at
// once, entries as the store keeps them, so that a later write finds them unchanged.
Module.furrowStoreAtOnce = function (save) {
    var db = IDBFS.dbs[Module.furrowFolder];
    if (Module.furrowStoreUnread || Module.furrowStoreClosed || !db) {
        save();
        return;
    }
    furrowWritingAtOnce = true;
    try {
        save();
    } finally {
        furrowWritingAtOnce = false;
    }
    try {
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        FS.readdir(Module.furrowFolder).forEach(function (name) {
            var path = Module.furrowFolder + '/' + name;
            var stat = FS.stat(path);
            if (!FS.isFile(stat.mode)) return;
            store.put({timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)}, path);
        });
        transaction.oncomplete = function () {
            Module.furrowPersisted++;
            furrowStoreFailed('');
        };
        transaction.onabort = function () { furrowStoreFailed(furrowStoreRefused(transaction.error)); };
        // Committed now rather than when the page's task ends, which an unload may not wait for.
        if (transaction.commit) transaction.commit();
    } catch (error) {
        furrowStoreFailed(furrowStoreRefused(error));
    }
};

// Calls `done` once every write asked for so far is in the store (or failed).
Module.furrowWhenStored = function (done) {
    if (!Module.furrowPersisting && !Module.furrowPersistAgain) done();
    else furrowStoredWaiters.push(done);
};

function furrowSync() {
    if (Module.furrowPersisting) {
        Module.furrowPersistAgain = true;
        return;
    }
    Module.furrowPersisting = true;
    FS.syncfs(false, function (error) {
        Module.furrowPersisting = false;
        if (error) {
            console.info('furrow: cannot store the files: ' + error);
            furrowStoreFailed(furrowStoreRefused(error));
        } else {
            Module.furrowPersisted++;
            furrowStoreFailed('');
        }
        if (Module.furrowPersistAgain) {
            Module.furrowPersistAgain = false;
            furrowSync();
            return;
        }
        furrowStoredWaiters.splice(0).forEach(function (done) { done(); });
    });
}

function furrowStoreFailed(fault) {
    if (fault === Module.furrowStoreFault) return;
    Module.furrowStoreFault = fault;
    Module.furrowStoreChanges++;
}

function furrowStoreRefused(error) {
    return error && error.name === 'QuotaExceededError'
        ? 'the browser has no room left for it (' + furrowWhy(error) + ')'
        : 'the browser\'s storage refused it (' + furrowWhy(error) + ')';
}

// The error's name and message, without the message's closing stop (a sentence follows).
function furrowWhy(error) {
    if (error && error.name && error.message) return error.name + ': ' + String(error.message).replace(/\.$/, '');
    return String((error && (error.name || error.message)) || error);
}

// The store's copy of save.sav goes only where this write stores what took its place:
// the new save, or the copy it was set aside as. A folder that lost the file in any
// other way (it was never read, say) must not take the farm with it.
function furrowKeepSaveUnlessReplaced(savePath) {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
        var storesACopy = function () {
            return Object.keys(src.entries).some(function (path) {
                return path.indexOf(savePath + '.') === 0 && !dst.entries[path];
            });
        };
        if (dst.type === 'remote' && dst.entries[savePath] && !src.entries[savePath] && !storesACopy()) {
            console.info('furrow: the folder has no save.sav; the stored one is kept');
            delete dst.entries[savePath];
        }
        return reconcile(src, dst, callback);
    };
}

// A write the browser aborts (a full disk is told so, at the commit) never reaches
// IDBFS's own handlers, which would then wait for good: its abort answers the write.
function furrowAnswerAbortedWrites() {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
        var db = src.type === 'remote' ? src.db : dst.db;
        var answered = false;
        var answer = function (error) {
            if (answered) return;
            answered = true;
            callback(error);
        };
        var transaction = db.transaction;
        db.transaction = function () {
            var opened = transaction.apply(db, arguments);
            opened.addEventListener('abort', function () {
                answer(opened.error || new DOMException('the write was abandoned', 'AbortError'));
            });
            return opened;
        };
        try {
            return reconcile(src, dst, answer);
        } finally {
            db.transaction = transaction;
        }
    };
}

// One tab plays at a time. The first to open holds the play (a Web Lock, or where a page
// has none, plain http on a LAN, a heartbeat that the tabs share); a later one shows a
// cover with "Play here", which asks the playing tab to save, stop writing and step
// aside, and then plays the farm as stored. The page shows the cover
// (Module.onFurrowElsewhere) and hides it (Module.onFurrowPlaying).
var furrowTab = {
    lockName: 'furrow-play',
    beatKey: 'furrow-play',
    beatMillis: 1000,
    staleMillis: 3500,
    id: Date.now().toString(36) + Math.random().toString(36).slice(2),
    channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel('furrow') : null,
    start: null,       // plays here: the first time reads the store, later reloads the page
    playing: false,
    release: null,     // ends this tab's hold on the play
    turn: null,        // cancels the wait of a tab that opened while another played
    beat: 0,           // the heartbeat's timer

    claim: function (start) {
        var tab = this;
        tab.start = start;
        if (tab.channel) tab.channel.onmessage = function (event) { tab.heard(event.data || {}); };
        if (navigator.locks) {
            navigator.locks.request(tab.lockName, {ifAvailable: true}, function (lock) {
                if (lock) return tab.play();
                tab.waitElsewhere();
                tab.awaitTurn();
                return undefined;
            }).catch(function () { tab.lost(); });
        } else if (tab.freshBeat()) {
            tab.waitElsewhere();
        } else {
            tab.beatOn();
            tab.play();
        }
        // A page that goes (a reload, another address) lets the next one play at once; one
        // that comes back from the browser's history cache plays on unless another took over.
        window.addEventListener('pagehide', function () { if (tab.playing) tab.beatOff(); });
        window.addEventListener('pageshow', function (event) {
            if (!event.persisted || !tab.playing || navigator.locks) return;
            if (tab.freshBeat()) tab.lost();
            else tab.beatOn();
        });
    },

    play: function () {
        var tab = this;
        if (tab.turn) tab.turn.abort();
        tab.turn = null;
        var start = tab.start;
        tab.start = function () { location.reload(); };
        tab.playing = true;
        if (Module.onFurrowPlaying) Module.onFurrowPlaying();
        start();
        return new Promise(function (done) { tab.release = done; });
    },

    // The tab that holds the play may only be on its way out (closed or reloading, and slow
    // to let go of it): this one plays once it has gone, unless it was given the play first.
    awaitTurn: function () {
        var tab = this;
        tab.turn = new AbortController();
        navigator.locks.request(tab.lockName, {signal: tab.turn.signal}, function () { return tab.play(); })
            .catch(function () {});
    },

    waitElsewhere: function () {
        var tab = this;
        if (Module.onFurrowElsewhere) Module.onFurrowElsewhere(function () { tab.askToPlay(); });
    },

    // "Play here": the playing tab is asked to step aside; one that does not answer (a
    // frozen background tab) loses the play after a while all the same.
    askToPlay: function () {
        var tab = this;
        tab.post({type: 'hand-over', from: tab.id});
        if (navigator.locks) {
            var waiting = new AbortController();
            var steal = setTimeout(function () { waiting.abort(); }, tab.staleMillis);
            var granted = function () { clearTimeout(steal); return tab.play(); };
            navigator.locks.request(tab.lockName, {signal: waiting.signal}, granted).catch(function (error) {
                if (error.name !== 'AbortError' || tab.playing) return undefined;
                return navigator.locks.request(tab.lockName, {steal: true}, granted).catch(function () { tab.lost(); });
            });
            return;
        }
        var check = setInterval(function () {
            if (tab.freshBeat()) return;
            clearInterval(check);
            tab.beatOn();
            tab.play();
        }, 250);
    },

    heard: function (message) {
        if (message.type === 'hand-over' && message.from !== this.id) this.stepAside();
    },

    // Saves now, writes no more, and lets the other tab play once the save is stored.
    stepAside: function () {
        var tab = this;
        if (!tab.playing) return;
        tab.playing = false;
        if (Module.furrowSaveNow) Module.furrowSaveNow();
        Module.furrowStoreClosed = true;
        tab.waitElsewhere();
        Module.furrowWhenStored(function () {
            tab.beatOff();
            if (tab.release) tab.release();
        });
    },

    // Another tab took the play without asking (this one did not answer in time): what
    // this one holds is older than the store now, so it writes nothing more at all.
    lost: function () {
        if (!this.playing) return;
        this.playing = false;
        Module.furrowStoreClosed = true;
        clearInterval(this.beat);
        this.beat = 0;
        this.waitElsewhere();
    },

    post: function (message) { if (this.channel) this.channel.postMessage(message); },

    // The heartbeat: the playing tab's id and when it last beat, in storage every tab reads.
    readBeat: function () {
        try { return JSON.parse(localStorage.getItem(this.beatKey) || 'null'); } catch (e) { return null; }
    },
    writeBeat: function (beat) {
        try {
            if (beat) localStorage.setItem(this.beatKey, JSON.stringify(beat));
            else localStorage.removeItem(this.beatKey);
        } catch (e) {}
    },
    freshBeat: function () {
        var beat = this.readBeat();
        return !!beat && beat.id !== this.id && Date.now() - beat.at < this.staleMillis;
    },
    beatOn: function () {
        var tab = this;
        tab.writeBeat({id: tab.id, at: Date.now()});
        tab.beat = setInterval(function () {
            var beat = tab.readBeat();
            // Another tab took the play while this one was frozen.
            if (beat && beat.id !== tab.id) { tab.lost(); return; }
            tab.writeBeat({id: tab.id, at: Date.now()});
        }, tab.beatMillis);
    },
    beatOff: function () {
        if (!this.beat) return;
        clearInterval(this.beat);
        this.beat = 0;
        var beat = this.readBeat();
        if (beat && beat.id === this.id) this.writeBeat(null);
    },
};
