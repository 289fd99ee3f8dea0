// Phones kill background tabs without a word, so the game is saved, clock and all, as
// its tab is hidden and as the page goes away (a closed tab), not only when the player
// does something.
// Usage: node tests/web/background_save_test.mjs DIST_DIR FURROW SAVE_TOOL
import assert from 'node:assert/strict';

import { clockMinutes, enterFarm, openGame, phonePoints, runBrowserTest, saveRecord, sleep, storedSave, tapAt } from './page_driver.mjs';

const [dist, furrow, saveTool] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/background_save_test.mjs DIST_DIR FURROW SAVE_TOOL');
    process.exit(2);
}
const at = phonePoints(furrow);

const storedClock = async (page) => clockMinutes(await saveRecord(saveTool, await storedSave(page)));
// Until what the store holds has settled: the page's last write may still be on its way.
async function settledClock(page) {
    let last = -1;
    for (let i = 0; i < 20; i++) {
        await sleep(250);
        const now = await storedClock(page).catch(() => -1);
        if (now === last && now >= 0) return now;
        last = now;
    }
    return last;
}

await runBrowserTest('background save test', dist, async ({ browser, url }) => {
    const { page, faults } = await openGame(browser, url);
    await enterFarm(page, at);
    await tapAt(page, at.hoeSlot);  // an action: the game saves at 6:00
    const acted = await settledClock(page);
    await sleep(6000);  // the clock runs on, with nothing done: 20 game minutes or more

    // The tab is hidden (another app comes to the front).
    await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.visibilityState;
    });
    const hidden = await settledClock(page);
    assert.ok(hidden >= acted + 20, `the hidden tab saved its clock (${hidden} min, the last action's ${acted})`);

    // The tab is closed without another action.
    await sleep(5000);
    faults.check();
    await page.close();
    const { page: again, faults: faultsAgain } = await openGame(browser, url);
    const left = await settledClock(again);
    assert.ok(left >= hidden + 10, `the page saved its clock as it went (${left} min, hidden at ${hidden})`);
    faultsAgain.check();
});
