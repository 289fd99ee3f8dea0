// A touch the phone takes away (an edge swipe, the notification shade, a palm) is no
// tap: a finger put on the hoe's slot and cancelled leaves the hoe in the bag, and the
// game saves nothing; the same finger lifted takes the hoe.
// Usage: node tests/web/touch_cancel_test.mjs DIST_DIR FURROW SAVE_TOOL
import assert from 'node:assert/strict';

import { canvasPicture, enterFarm, folderSave, openGame, phonePoints, runBrowserTest, saveRecord, sleep, tapAt } from './page_driver.mjs';

const [dist, furrow, saveTool] = process.argv.slice(2);
if (!saveTool) {
    console.error('usage: node tests/web/touch_cancel_test.mjs DIST_DIR FURROW SAVE_TOOL');
    process.exit(2);
}
const at = phonePoints(furrow);

const inHand = async (page) => {
    const save = await folderSave(page);
    return save.length ? (await saveRecord(saveTool, save)).toolEquip : null;
};

await runBrowserTest('touch cancel test', dist, async ({ browser, url }) => {
    const { page, faults } = await openGame(browser, url);
    await enterFarm(page, at);
    await tapAt(page, at.handSlot);  // an empty hand, saved
    const emptyHand = await canvasPicture(page, at.handSlot, 18);
    assert.equal(await inHand(page), null, 'the hand starts empty');

    const cdp = await page.createCDPSession();
    const slot = at.hoeSlot;
    const finger = [{ x: slot.x, y: slot.y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
    await sleep(150);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    await sleep(800);
    assert.equal(await inHand(page), null, 'a cancelled touch took no tool into the hand');
    assert.deepEqual((await canvasPicture(page, at.handSlot, 18)).mean, emptyHand.mean, 'the hand slot still shows an empty hand');

    // The same touch lifted is a tap: the hoe goes into the hand.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
    await sleep(150);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(800);
    assert.equal(await inHand(page), 'Hoe', 'a lifted touch took the hoe');
    assert.notDeepEqual((await canvasPicture(page, at.handSlot, 18)).mean, emptyHand.mean, 'the hand slot shows the hoe');
    faults.check();
});
