// Import save: the page menu's file picker hands a file to the game's own save reader.
// A file that is no save is refused with the reader's reason and changes nothing; a save
// written by the desktop sets the current one aside as save.sav.before-import-<date>-<time>
// and becomes the game, byte for byte: the export taken before the game writes again is
// the imported file.   Usage: node tests/web/import_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { enterFarm, folderSave, openGame, phonePoints, runBrowserTest, saveRecord, sleep, storedSave, till, waitForFirstFrame, waitForStored } from './page_driver.mjs';

const [dist, furrow, saveTool, shots] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/import_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]');
    process.exit(2);
}
const at = phonePoints(furrow);

const folder = await mkdtemp(join(tmpdir(), 'furrow-import-'));
const run = (...args) => new Promise((done, fail) => execFile(saveTool, args, (error, _out, stderr) => (error ? fail(new Error(stderr)) : done())));

async function tapElement(page, selector) {
    const [x, y] = await page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    });
    await page.touchscreen.tap(x, y);
}

// Picks `file` through the menu's Import save.
async function importThroughMenu(page, file) {
    await tapElement(page, '#menu');
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), tapElement(page, '#import')]);
    await chooser.accept([file]);
}

const note = (page) => page.evaluate(() => {
    const element = document.getElementById('note');
    return element && !element.classList.contains('hidden') ? element.textContent : '';
});

await runBrowserTest('import test', dist, async ({ browser, url }) => {
    const { page, faults } = await openGame(browser, url);
    await enterFarm(page, at);
    await till(page, at, [at.plots[0]]);
    await waitForStored(page);
    const before = await storedSave(page);

    // Not a save: refused with the reason, and nothing changes.
    const junk = join(folder, 'notes.sav');
    await writeFile(junk, 'not a save at all');
    await importThroughMenu(page, junk);
    await page.waitForFunction(() => !document.getElementById('note')?.classList.contains('hidden'), { timeout: 5000 });
    const refusal = await note(page);
    assert.match(refusal, /notes\.sav was not imported: it is not a save Furrow can read \(offset \d+: .+\)\. Your game is unchanged\./, refusal);
    if (shots) await writeFile(join(shots, 'import-refusal.png'), await page.screenshot({ type: 'png' }));
    await sleep(500);
    assert.deepEqual(await storedSave(page), before, 'the stored save is unchanged');
    assert.deepEqual(await page.evaluate(() => FS.readdir('/data').filter((n) => n.includes('before-import'))), []);

    // A save the desktop wrote, of another farm.
    const record = await saveRecord(saveTool, before);
    record.money = 4242;
    await writeFile(join(folder, 'desktop.json'), JSON.stringify(record));
    const desktop = join(folder, 'save.sav');
    await run('from-json', join(folder, 'desktop.json'), desktop);
    const imported = await readFile(desktop);
    await Promise.all([page.waitForNavigation({ timeout: 15000 }), importThroughMenu(page, desktop)]);
    await waitForFirstFrame(page, faults);

    // Before the game writes again, the export is the imported file, and the farm before
    // it is kept aside in the store.
    const downloads = join(folder, 'downloads');
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await tapElement(page, '#menu');
    await tapElement(page, '#export');
    let exported = null;
    for (let i = 0; i < 50 && !exported; i++) {
        await sleep(100);
        const names = await readdir(downloads).catch(() => []);
        if (names.includes('save.sav')) exported = await readFile(join(downloads, 'save.sav'));
    }
    assert.ok(exported, 'the export was downloaded');
    assert.ok(exported.equals(imported), 'the export is the imported file, byte for byte');
    const aside = await page.evaluate(() => FS.readdir('/data').filter((n) => /^save\.sav\.before-import-\d{8}-\d{6}$/.test(n)));
    assert.equal(aside.length, 1, `the farm before the import is set aside (${aside})`);
    const asideBytes = Buffer.from(await page.evaluate((name) => Array.from(FS.readFile('/data/' + name)), aside[0]));
    // The game is saved as it stands before it is set aside, so only the clock may have moved on.
    const asideRecord = await saveRecord(saveTool, asideBytes);
    assert.deepEqual({ ...asideRecord, timeHour: 0, timeMinut: 0, dayNight: 0, amPM: '' }, { ...record, money: 500, timeHour: 0, timeMinut: 0, dayNight: 0, amPM: '' },
                     'the set-aside copy is the farm as it was');
    assert.equal((await saveRecord(saveTool, await folderSave(page))).money, 4242);
    faults.check();
});
await rm(folder, { recursive: true, force: true });
