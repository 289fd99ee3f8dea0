// The cover that asks for the phone to be turned sideways holds the game, as a hidden
// tab does: a phone turned upright for a while and back finds the clock where it was,
// and the sound, silent behind the cover even when it is touched, plays again.
// A tablet held upright is asked to turn the device, not a phone.
// Usage: node tests/web/turn_cover_test.mjs DIST_DIR FURROW SAVE_TOOL
import assert from 'node:assert/strict';

import { clockMinutes, enterFarm, expectSound, folderSave, openGame, PhoneLandscape, phonePoints, runBrowserTest, saveRecord, sleep, tapAt, upright } from './page_driver.mjs';

const [dist, furrow, saveTool] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/turn_cover_test.mjs DIST_DIR FURROW SAVE_TOOL');
    process.exit(2);
}
const at = phonePoints(furrow);

const cover = (page) => page.evaluate(() => {
    const turn = document.getElementById('turn');
    return getComputedStyle(turn).display === 'none' ? null : turn.textContent.trim();
});
const savedClock = async (page) => clockMinutes(await saveRecord(saveTool, await folderSave(page)));

await runBrowserTest('turn cover test', dist, async ({ browser, url }) => {
    const { page, faults } = await openGame(browser, url);
    await enterFarm(page, at);
    await expectSound(page, true, 'the farm plays its sound');
    await tapAt(page, at.hoeSlot);  // saves the clock
    const before = await savedClock(page);

    await page.emulate(upright());
    await sleep(300);
    assert.equal(await cover(page), 'Turn your phone sideways to play');
    await expectSound(page, false, 'behind the cover');
    await page.touchscreen.tap(195, 300);  // a touch starts the sound, but not behind the cover
    await expectSound(page, false, 'behind the cover, touched');
    await sleep(10000);  // about 50 game minutes in all, were the clock running
    await page.emulate(PhoneLandscape);
    await sleep(300);
    assert.equal(await cover(page), null, 'the cover goes when the phone is turned back');
    await tapAt(page, at.handSlot);  // saves the clock again
    const after = await savedClock(page);
    assert.ok(after - before <= 10, `the clock stood still behind the cover (${before} min before, ${after} min after)`);
    await expectSound(page, true, 'once the phone is turned back');
    faults.check();

    // A tablet held upright.
    const tablet = await browser.newPage();
    await tablet.emulate(upright(820, 1180));
    await tablet.goto(url);
    await sleep(500);
    assert.equal(await cover(tablet), 'Turn your device sideways to play');
});
