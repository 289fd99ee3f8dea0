// Plays the web build in Debian's headless chromium, as a player on a phone would:
// taps Start with a finger, closes the tutorial, takes the hoe and tills a plot, then
// reloads the page and finds the plot still tilled, the save read back from IndexedDB;
// then breaks the save and finds it set aside, kept across the next reload.
// A page error, a failed download or a WebAssembly start that fails ends the test with
// its message. FURROW is the native game of the same source, whose headless driver says
// where the widgets are on the phone's screen.
// Usage: node tests/web/browser_test.mjs DIST_DIR FURROW [SCREENSHOT.png]
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../scripts/web_server.mjs';
import { canvasPicture, centreIn, launchChromium, layoutOf, menuStart, PhoneLandscape, tapAt, waitForFirstFrame,
         watchForFaults } from './page_driver.mjs';

const [dist, furrow, screenshotPath] = process.argv.slice(2);
if (!dist || !furrow) {
    console.error('usage: node tests/web/browser_test.mjs DIST_DIR FURROW [SCREENSHOT.png]');
    process.exit(2);
}

// Where what the player taps lies on the phone's screen, in CSS pixels.
const farm = layoutOf(furrow, PhoneLandscape.viewport, 'frames 5');
const at = {
    start: menuStart(PhoneLandscape.viewport),
    tutorialNext: centreIn(farm, 'Tutorial Next'),
    tutorialClose: centreIn(farm, 'Tutorial Close'),
    hoeSlot: centreIn(farm, 'Tool Slot 1'),  // the bag's first tool slot
    plot: centreIn(farm, 'Block A Plot 1'),
    bagTab: centreIn(farm, 'Bag Tab'),       // a tap that changes nothing
};

const profile = await mkdtemp(join(tmpdir(), 'furrow-chromium-'));
const server = await serveFolder(dist);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launchChromium(puppeteer, profile);
let failed = false;
try {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    const faults = watchForFaults(page);

    // A new player: the title, Start, the tutorial, the hoe, one plot tilled.
    await page.goto(url);
    await waitForFirstFrame(page, faults);
    const title = await canvasPicture(page);
    assert.ok(title.colours > 50, `the title screen shows a picture, not ${title.colours} flat colours`);
    await tapAt(page, at.start);
    await page.waitForFunction(() => !!globalThis.FS, { timeout: 5000 });
    await sleep(2500);  // the fade into the farm
    await tapAt(page, at.tutorialNext);
    await tapAt(page, at.tutorialClose);
    await tapAt(page, at.hoeSlot);
    const plotBefore = await canvasPicture(page, at.plot);
    await tapAt(page, at.plot);
    await sleep(600);
    const plotTilled = await canvasPicture(page, at.plot);
    assert.notDeepEqual(plotTilled.mean, plotBefore.mean, 'the tapped plot changes its look when tilled');
    await waitForStored(page);
    faults.check();

    // The tab comes back: the farm is the one left behind.
    await page.reload();
    await waitForFirstFrame(page, faults);
    const saved = await page.evaluate(() => {
        try { return Array.from(FS.readFile('/data/save.sav')); } catch { return []; }
    });
    assert.ok(saved.length > 0, 'no save came back from IndexedDB');
    assert.ok(Buffer.from(saved).includes('Dry'), 'the save read back holds the tilled plot');
    await tapAt(page, at.start);
    await sleep(2500);
    await tapAt(page, at.bagTab);  // the first touch after a load restores the plots
    await sleep(600);
    const plotAfter = await canvasPicture(page, at.plot);
    // The light of the hour tints the farm a little, so the plot must look like the
    // tilled plot, not like the untouched one.
    assert.ok(distance(plotAfter.mean, plotTilled.mean) < distance(plotAfter.mean, plotBefore.mean),
              `the plot is still tilled after the reload (${plotAfter.mean}; tilled ${plotTilled.mean}, untouched ${plotBefore.mean})`);
    const farmPicture = await canvasPicture(page);
    assert.ok(farmPicture.colours > 50, `the farm shows a picture, not ${farmPicture.colours} flat colours`);
    if (screenshotPath) await writeFile(screenshotPath, await page.screenshot({ type: 'png' }));
    faults.check();

    // A save that cannot be read is set aside, as on the desktop, and kept in IndexedDB.
    await page.evaluate(() => { FS.writeFile('/data/save.sav', 'not a save at all'); Module.furrowPersist(); });
    await waitForStored(page);
    // The running game saves as its page goes; this one must leave the broken file be.
    await page.evaluate(() => { Module.furrowStoreClosed = true; });
    await page.reload();
    await waitForFirstFrame(page, faults);
    await tapAt(page, at.start);
    await sleep(2500);
    await waitForStored(page);
    await page.reload();
    await waitForFirstFrame(page, faults);
    const kept = await page.evaluate(() => FS.readdir('/data').filter((name) => name.startsWith('save.sav.unreadable')));
    assert.equal(kept.length, 1, 'the unreadable save is kept aside after a reload');
    const keptBytes = await page.evaluate((name) => new TextDecoder().decode(FS.readFile('/data/' + name)), kept[0]);
    assert.equal(keptBytes, 'not a save at all', 'the unreadable save is kept as it was');
    faults.check();
    console.log('browser test: passed');
} catch (error) {
    failed = true;
    console.error(`browser test: ${error.message}`);
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

// Until the page has handed every change to IndexedDB.
async function waitForStored(page) {
    await page.waitForFunction(() => Module.furrowPersisted > 0 && !Module.furrowPersisting && !Module.furrowPersistAgain,
                               { timeout: 10000 });
}
function distance(a, b) { return Math.hypot(...a.map((v, i) => v - b[i])); }
function sleep(ms) { return new Promise((done) => setTimeout(done, ms)); }
