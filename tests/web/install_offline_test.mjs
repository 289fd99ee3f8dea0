// The page as an installed app: chromium finds nothing in the way of installing it,
// its manifest names the app's window and icons, and once loaded the game starts and
// keeps its save with the network gone; a new build reaches the player on the next
// launch, while the running one plays on.
//   Usage: node tests/web/install_offline_test.mjs DIST_DIR FURROW (the native game, which says where the widgets are)
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../scripts/web_server.mjs';
import { puppeteerDriver, tillFirstPlot } from './core_flow.mjs';
import { launchChromium, PhoneLandscape, sleep, waitForFirstFrame, watchForFaults } from './page_driver.mjs';

const [dist, furrow] = process.argv.slice(2);
const profile = await mkdtemp(join(tmpdir(), 'furrow-chromium-'));
// A copy, so that the test can put a new build in its place.
const served = await mkdtemp(join(tmpdir(), 'furrow-dist-'));
await cp(dist, served, { recursive: true });
const server = await serveFolder(served);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchChromium(puppeteer, profile);
let failed = false;
try {
    let page = await openGame(url);
    const client = await page.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'chromium would install the page as an app');
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display), `an app window, not "${manifest.display}"`);
    assert.equal(manifest.orientation, 'landscape');
    for (const [size, purpose] of [[192, 'any'], [512, 'any'], [512, 'maskable']]) {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
        assert.ok(icon, `a ${size} px ${purpose} icon`);
        assert.deepEqual(await imageSize(page, icon.src), [size, size], `${icon.src} is ${size} px square`);
    }
    assert.deepEqual(await imageSize(page, 'apple-touch-icon.png'), [180, 180]);
    const head = await page.evaluate(() => ({
        theme: document.querySelector('meta[name="theme-color"]')?.content,
        touchIcon: !!document.querySelector('link[rel="apple-touch-icon"]'),
    }));
    assert.ok(head.theme && head.touchIcon, 'the page names its theme colour and its home screen icon');

    // Offline: the game starts from the worker's copy and keeps what the player did.
    await page.setOfflineMode(true);
    await page.reload();
    await waitForFirstFrame(page, page.faults);
    await tillFirstPlot(puppeteerDriver(page), furrow);
    await page.reload();
    await waitForFirstFrame(page, page.faults);
    assert.ok(await page.evaluate(() => new TextDecoder().decode(FS.readFile('/data/save.sav')).includes('Dry')),
              'the plot tilled offline is kept');
    page.faults.check();
    await page.setOfflineMode(false);

    // A new build: the open page keeps playing the old one; the next launch plays the new.
    const marker = '<!-- the next build -->';
    await writeFile(join(served, 'index.html'), (await readFile(join(served, 'index.html'), 'utf8')) + marker);
    const workerFile = join(served, 'service_worker.js');
    await writeFile(workerFile, (await readFile(workerFile, 'utf8')).replace(/const version = "(\w+)"/, 'const version = "$1-next"'));
    await Promise.all(['index.html', 'service_worker.js'].flatMap((name) => ['.gz', '.br'].map((suffix) => rm(join(served, name + suffix)))));
    await page.evaluate(async () => { const r = await navigator.serviceWorker.getRegistration(); await r.update(); });
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting, { timeout: 20000 });
    await page.reload();
    await waitForFirstFrame(page, page.faults);
    assert.ok(!(await page.content()).includes(marker), 'the running build stays until the app is closed');
    // The new build takes over once the browser has seen the last page of the old one go,
    // which it may notice only after a launch right behind the close has begun.
    for (let launch = 1; ; launch++) {
        await page.close();
        await sleep(500);
        page = await openGame(url);
        if ((await page.content()).includes(marker)) break;
        assert.ok(launch < 5, 'a launch after the app was closed plays the new build');
    }
    page.faults.check();
    console.log('install and offline test: passed');
} catch (error) {
    failed = true;
    console.error(`install and offline test: ${error.message}`);
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
    await rm(served, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

// A page with the game drawn and its files in the worker's cache.
async function openGame(address) {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    page.faults = watchForFaults(page);
    await page.goto(address);
    await waitForFirstFrame(page, page.faults);
    await page.waitForFunction(() => !!navigator.serviceWorker?.controller, { timeout: 20000 })
        .catch(() => { throw new Error('no service worker took the page'); });
    return page;
}

async function imageSize(page, src) {
    return page.evaluate(async (address) => {
        const image = new Image();
        image.src = address;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
    }, src);
}
