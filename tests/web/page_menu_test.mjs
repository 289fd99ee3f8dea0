// The page's own controls on a phone: the pause screen's Full screen makes the whole page
// full screen, as the menu does, and Export with no save yet says so on the page rather
// than in a dialog that stops the game.   Usage: node tests/web/page_menu_test.mjs DIST_DIR FURROW
import assert from 'node:assert/strict';

import { enterFarm, openGame, phonePoints, runBrowserTest, sleep, tapAt } from './page_driver.mjs';

const [dist, furrow] = process.argv.slice(2);
if (!furrow) {
    console.error('usage: node tests/web/page_menu_test.mjs DIST_DIR FURROW');
    process.exit(2);
}
const at = phonePoints(furrow);


async function tapElement(page, selector) {
    const [x, y] = await page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    });
    await page.touchscreen.tap(x, y);
}

await runBrowserTest('page menu test', dist, async ({ browser, url }) => {
    // A player who has done nothing yet has no save to export.
    const { page, faults } = await openGame(browser, url);
    const dialogs = [];
    page.on('dialog', async (dialog) => { dialogs.push(dialog.message()); await dialog.dismiss(); });
    await tapElement(page, '#menu');
    await tapElement(page, '#export');
    await sleep(300);
    assert.deepEqual(dialogs, [], 'no dialog stops the game');
    assert.match(await page.$eval('#note', (note) => (note.classList.contains('hidden') ? '' : note.textContent)), /no save to export yet/);

    await enterFarm(page, at);
    await tapAt(page, at.pause);
    await tapAt(page, at.fullScreen);
    await sleep(500);
    assert.ok(await page.evaluate(() => document.fullscreenElement === document.documentElement),
              'the pause screen made the whole page full screen');
    faults.check();
});
