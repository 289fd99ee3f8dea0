// Plays the web build on a phone held sideways (844x390, three device pixels to a CSS
// pixel) with a finger, where the native game's headless driver says the widgets are on
// that screen: the bag's hoe goes into the hand, the general store opens, a row of it is
// chosen and bought. Each tap must change what the screen shows where it should, and the
// page's menu button keeps a corner the game leaves free.
// Usage: node tests/web/touch_layout_test.mjs DIST_DIR FURROW [SCREENSHOT.png]
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';

import { canvasPicture, centreIn, layoutOf, menuStart, PhoneLandscape, runBrowserTest, sleep, tapAt,
         waitForFirstFrame, watchForFaults } from './page_driver.mjs';

const [dist, furrow, screenshotPath] = process.argv.slice(2);
if (!dist || !furrow) {
    console.error('usage: node tests/web/touch_layout_test.mjs DIST_DIR FURROW [SCREENSHOT.png]');
    process.exit(2);
}

const phone = PhoneLandscape.viewport;
const onFarm = 'frames 5\ntap Tutorial Close\nframes 5';
const firstMorning = layoutOf(furrow, phone, 'frames 5');
const farm = layoutOf(furrow, phone, onFarm);
const townPage = layoutOf(furrow, phone, `${onFarm}\ntap Road To Town\nseconds 1.5`);
const toTown = `${onFarm}\ntap Road To Town\nseconds 1.5\ntap First Visit Close\nframes 5`;
const town = layoutOf(furrow, phone, toTown);
const store = layoutOf(furrow, phone, `${toTown}\ntap General Store Door\nseconds 0.5`);
const row = 'General Store Item 1';  // the first row, in sight as the list opens

await runBrowserTest('touch layout test', dist, async ({ browser, url }) => {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    const faults = watchForFaults(page);
    await page.goto(url);
    await waitForFirstFrame(page, faults);

    // The menu button is a fingertip wide, in the corner the game leaves free.
    const menu = await page.evaluate(() => {
        const r = document.getElementById('menu').getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    assert.ok(menu.w >= 44 && menu.h >= 44, `the page's menu button is ${menu.w}x${menu.h} CSS px`);
    for (const [name, r] of [...farm, ...store]) {
        if (r.kind !== 'ui' || name.endsWith('Backdrop')) continue;
        const apart = r.x + r.w <= menu.x || menu.x + menu.w <= r.x || r.y + r.h <= menu.y || menu.y + menu.h <= r.y;
        assert.ok(apart, `${name} lies under the page's menu button`);
    }

    await tapAt(page, menuStart(phone));
    await sleep(2500);  // the fade into the farm
    await tapAt(page, centreIn(firstMorning, 'Tutorial Close'));

    // The bag: a finger on the hoe puts it into the hand.
    const hand = centreIn(farm, 'Hand Slot');
    const emptyHand = await canvasPicture(page, hand, 18);
    await tapAt(page, centreIn(farm, 'Tool Slot 1'));
    const hoeInHand = await canvasPicture(page, hand, 18);
    assert.notDeepEqual(hoeInHand.mean, emptyHand.mean, 'the hoe shows in the hand after a tap on its bag slot');

    // The general store: a row chosen shows in the purchase area, Buy takes the money.
    await tapAt(page, centreIn(farm, 'Road To Town'));
    await sleep(1500);
    await tapAt(page, centreIn(townPage, 'First Visit Close'));
    await tapAt(page, centreIn(town, 'General Store Door'));
    await sleep(800);
    // The chosen row's picture shows above the quantity, which stands between minus and
    // plus: 134 UI units above them, where minus and plus are 198 apart (the shop's builder).
    const minus = centreIn(store, 'Shop Minus'), plus = centreIn(store, 'Shop Plus');
    const selection = { x: (minus.x + plus.x) / 2, y: minus.y - 134 * (plus.x - minus.x) / 198 };
    const nothingChosen = await canvasPicture(page, selection, 14);
    await tapAt(page, centreIn(store, row));
    const chosen = await canvasPicture(page, selection, 14);
    assert.notDeepEqual(chosen.mean, nothingChosen.mean, 'the tapped row shows its picture in the purchase area');
    const beforeBuy = await savedBytes(page);
    await tapAt(page, centreIn(store, 'Shop Buy'));
    await sleep(400);
    const afterBuy = await savedBytes(page);
    assert.notDeepEqual(afterBuy, beforeBuy, 'Buy spends the money and the save says so');
    if (screenshotPath) await writeFile(screenshotPath, await page.screenshot({ type: 'png' }));
    faults.check();
});

// The save as the game last wrote it.
async function savedBytes(page) {
    return page.evaluate(() => { try { return Array.from(FS.readFile('/data/save.sav')); } catch { return []; } });
}
