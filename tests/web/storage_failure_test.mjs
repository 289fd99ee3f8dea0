// When the browser's storage fails, the farm in it is kept and the player is told:
// a visit whose first read of IndexedDB fails writes nothing at all (its empty folder
// once replaced the stored farm with a new game), a write refused mid-play (a full disk)
// shows the save-failure notice, and the recovery notice once writes work again, and no
// write removes the stored save unless it stores what took its place.
// Usage: node tests/web/storage_failure_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { enterFarm, folderSave, noticeShown, openGame, phonePoints, runBrowserTest, sleep, storedSave, tapAt, till, tilledPlots, waitForFirstFrame, waitForStored } from './page_driver.mjs';

const [dist, furrow, saveTool, shots] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/storage_failure_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]');
    process.exit(2);
}
const at = phonePoints(furrow);

await runBrowserTest('storage failure test', dist, async ({ browser, url }) => {
    const { page, faults } = await openGame(browser, url);
    await enterFarm(page, at);
    await till(page, at, at.plots.slice(0, 2));
    await waitForStored(page);
    assert.equal(await tilledPlots(saveTool, await storedSave(page)), 2, 'the two tilled at.plots are stored');

    // A visit whose first IndexedDB open throws, as a private window's may.
    const failFirstOpen = await page.evaluateOnNewDocument(() => {
        const open = IDBFactory.prototype.open;
        let failed = false;
        IDBFactory.prototype.open = function (...args) {
            if (!failed) {
                failed = true;
                throw new DOMException('The storage is not available', 'SecurityError');
            }
            return open.apply(this, args);
        };
    });
    await page.reload();
    await waitForFirstFrame(page, { check() {} });
    faults.list.length = 0;  // the failed read may be logged
    await enterFarm(page, at);  // the farm could not be read: a new game with its tutorial
    if (shots) await writeFile(join(shots, 'storage-unread.png'), await page.screenshot({ type: 'png' }));
    assert.ok(await noticeShown(page, at), 'the player is told that this visit cannot save');
    await till(page, at, [at.plots[2]]);
    await sleep(1500);
    assert.equal(await page.evaluate(() => Module.furrowPersisted), 0, 'nothing was written to the store');
    assert.ok((await folderSave(page)).length > 0, 'the visit still has a save of its own to export');
    await page.removeScriptToEvaluateOnNewDocument(failFirstOpen.identifier);

    await page.reload();
    await waitForFirstFrame(page, faults);
    assert.equal(await tilledPlots(saveTool, await folderSave(page)), 2, 'the stored farm came back after the failed visit');
    faults.check();

    // A full disk mid-play: the write is refused, and the player is told so.
    await enterFarm(page, at, { newGame: false });
    await sleep(9000);  // until any notice of the start has gone
    assert.ok(!(await noticeShown(page, at)), 'no notice shows before the failure');
    await page.evaluate(() => {
        const put = IDBObjectStore.prototype.put;
        globalThis.restoreStore = () => { IDBObjectStore.prototype.put = put; };
        IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    await tapAt(page, at.handSlot);  // the hoe goes back into the bag, and the game saves
    await sleep(600);
    assert.ok(await noticeShown(page, at), 'the save-failure notice shows');
    if (shots) await writeFile(join(shots, 'save-failure.png'), await page.screenshot({ type: 'png' }));
    assert.equal(await tilledPlots(saveTool, await storedSave(page)), 2, 'the stored farm is the last one kept');

    // Writes work again: the next save is stored and the recovery notice shows.
    await sleep(9000);
    await page.evaluate(() => globalThis.restoreStore());
    await till(page, at, [at.plots[2]]);
    await sleep(300);
    assert.ok(await noticeShown(page, at), 'the recovery notice shows');
    if (shots) await writeFile(join(shots, 'saving-again.png'), await page.screenshot({ type: 'png' }));
    await waitForStored(page);
    assert.equal(await tilledPlots(saveTool, await storedSave(page)), 3, 'the farm is stored again, the new plot with it');

    // A folder that lost save.sav in any way but a replacement or a set-aside copy does not
    // take the stored one with it.
    await page.evaluate(() => { FS.unlink('/data/save.sav'); Module.furrowPersist(); });
    await waitForStored(page);
    assert.equal(await tilledPlots(saveTool, await storedSave(page)), 3, 'the stored save outlived the folder\'s loss');
    faults.check();
});
