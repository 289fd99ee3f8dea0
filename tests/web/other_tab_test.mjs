// One tab plays at a time: a second tab of the same browser waits behind "Furrow is open
// in another tab" without reading or writing the store; "Play here" has the first tab
// save, stop writing, fall silent and show the same cover, and the second then plays the
// farm as the first left it. The same holds where a page has no Web Locks (plain http on a LAN):
// a heartbeat and a BroadcastChannel carry the rule there.
// Usage: node tests/web/other_tab_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { enterFarm, expectSound, folderSave, openGame, PhoneLandscape, phonePoints, runBrowserTest, sleep, storedSave, till, tilledPlots, waitForFirstFrame, waitForStored, watchForFaults } from './page_driver.mjs';

const [dist, furrow, saveTool, shots] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/other_tab_test.mjs DIST_DIR FURROW SAVE_TOOL [SCREENSHOT_DIR]');
    process.exit(2);
}
const at = phonePoints(furrow);

const coverShown = (page) => page.evaluate(() => !document.getElementById('elsewhere')?.classList.contains('hidden'));

async function playInTurn(context, url, label) {
    const first = await openGame(context, url);
    await enterFarm(first.page, at);
    await till(first.page, at, at.plots.slice(0, 2));
    await waitForStored(first.page);
    await expectSound(first.page, true, `${label}: the first tab plays its sound`);

    // The second tab waits: no game, no read of the store, no write.
    const second = await context.newPage();
    await second.emulate(PhoneLandscape);
    const secondFaults = watchForFaults(second);
    await second.goto(url);
    await second.waitForFunction(() => !document.getElementById('elsewhere')?.classList.contains('hidden'), { timeout: 20000 })
        .catch(() => { throw new Error(`${label}: the second tab does not say that the game is open in another tab`); });
    if (shots) await writeFile(join(shots, `other-tab-${label}.png`), await second.screenshot({ type: 'png' }));
    await sleep(1500);
    assert.ok(await second.evaluate(() => !Module.calledRun), `${label}: the second tab did not start the game`);
    assert.ok(!(await coverShown(first.page)), `${label}: the first tab plays on`);

    // The first tab tills one more while the second waits; then the second asks to play.
    await first.page.bringToFront();
    await till(first.page, at, [at.plots[2]]);
    await second.bringToFront();
    // A tab just brought to the front may miss the first touch; the button says when it took one.
    for (let i = 0; i < 3 && !(await second.$eval('#play-here', (button) => button.disabled)); i++) {
        await second.touchscreen.tap(...(await centreOf(second, '#play-here')));
        await sleep(300);
    }
    await first.page.waitForFunction(() => !document.getElementById('elsewhere').classList.contains('hidden'), { timeout: 10000 })
        .catch(() => { throw new Error(`${label}: the first tab did not step aside`); });
    await waitForFirstFrame(second, secondFaults);
    assert.equal(await tilledPlots(saveTool, await folderSave(second)), 3, `${label}: the second tab plays the first one's farm`);

    // The first tab writes nothing more, whatever it is asked, and plays no sound, even
    // when its cover is touched.
    await first.page.bringToFront();
    await expectSound(first.page, false, `${label}: the first tab behind its cover`);
    await first.page.touchscreen.tap(60, 60);
    await expectSound(first.page, false, `${label}: the first tab behind its cover, touched`);
    const storedBefore = await first.page.evaluate(() => Module.furrowPersisted);
    await first.page.evaluate(() => Module.furrowSaveNow());
    await sleep(800);
    assert.equal(await first.page.evaluate(() => Module.furrowPersisted), storedBefore, `${label}: the first tab stopped writing`);

    // The second tab's play is kept on top of the first one's.
    await second.bringToFront();
    await enterFarm(second, at, { newGame: false });
    await till(second, at, [at.plots[3]]);
    await waitForStored(second);
    assert.equal(await tilledPlots(saveTool, await storedSave(second)), 4, `${label}: both tabs' plots are stored`);
    first.faults.check();
    secondFaults.check();
    await first.page.close();
    await second.close();
}

// A tab opened while another plays takes the play by itself once that one is closed,
// however slow the closing tab is to let go of it.
async function closedTabHandsOver(context, url) {
    const playing = await openGame(context, url);
    await enterFarm(playing.page, at, { newGame: false });
    const waiting = await context.newPage();
    await waiting.emulate(PhoneLandscape);
    const waitingFaults = watchForFaults(waiting);
    await waiting.goto(url);
    await waiting.waitForFunction(() => !document.getElementById('elsewhere')?.classList.contains('hidden'), { timeout: 20000 })
        .catch(() => { throw new Error('the tab opened while another plays does not say so'); });
    await playing.page.close();
    await waitForFirstFrame(waiting, waitingFaults);
    assert.ok(!(await coverShown(waiting)), 'the waiting tab plays once the other is closed');
    assert.equal(await tilledPlots(saveTool, await folderSave(waiting)), 4, 'the waiting tab plays the closed one\'s farm');
    playing.faults.check();
    waitingFaults.check();
    await waiting.close();
}

async function centreOf(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    });
}

await runBrowserTest('other tab test', dist, async ({ browser, url }) => {
    await playInTurn(browser.defaultBrowserContext(), url, 'locks');
    await closedTabHandsOver(browser.defaultBrowserContext(), url);

    // Without Web Locks, in a browser context of its own so that the store starts empty.
    const context = await browser.createBrowserContext();
    const withoutLocks = async (page) => page.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });
    context.on('targetcreated', async (target) => { const page = await target.page(); if (page) await withoutLocks(page); });
    await playInTurn(context, url, 'no-locks');
    await context.close();
});
