// The player's folder in the browser: mounted on IndexedDB and read back before main()
// runs, then written back whenever the game has changed a file. Writes never overlap:
// one that is asked for while another runs follows it, so the last change is kept.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    var folder = Module.furrowDataFolder || '/data';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('furrow-data');
    FS.syncfs(true, function (error) {
        if (error) console.error('furrow: cannot read the saved files: ' + error);
        removeRunDependency('furrow-data');
    });
});

Module.furrowPersisting = false;
Module.furrowPersistAgain = false;
Module.furrowPersisted = 0;
Module.furrowPersist = function () {
    if (Module.furrowPersisting) {
        Module.furrowPersistAgain = true;
        return;
    }
    Module.furrowPersisting = true;
    FS.syncfs(false, function (error) {
        Module.furrowPersisting = false;
        if (error) console.error('furrow: cannot store the files: ' + error);
        else Module.furrowPersisted++;
        if (Module.furrowPersistAgain) {
            Module.furrowPersistAgain = false;
            Module.furrowPersist();
        }
    });
};
