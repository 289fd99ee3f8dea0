// The player's first minutes, for any browser engine: Start, the tutorial closed, the
// hoe taken and a plot tilled, the page reloaded and the plot found still tilled in the
// save, and sound playing after the first tap. A driver gives the flow a page:
//   tap(point)       a tap (or click) at a CSS point of the page
//   run(code)        the value of a JavaScript expression in the page (awaited)
//   reload()         the page loaded again
// `furrow` is the native game of the same source: its headless driver says where the
// widgets are on a screen of the canvas's size.
import assert from 'node:assert/strict';

import { centreIn, layoutOf, menuStart } from './page_driver.mjs';

// Where what the player taps lies on the page, in CSS pixels.
async function placesOnPage(driver, furrow) {
    const canvas = await driver.run(`(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height, ratio: window.devicePixelRatio || 1 };
    })()`);
    const screen = { width: Math.round(canvas.width), height: Math.round(canvas.height), deviceScaleFactor: canvas.ratio };
    const firstMorning = layoutOf(furrow, screen, 'frames 5');
    const onPage = (p) => ({ x: canvas.x + p.x, y: canvas.y + p.y });
    return {
        start: onPage(menuStart(screen)),
        tutorialNext: onPage(centreIn(firstMorning, 'Tutorial Next')),
        tutorialClose: onPage(centreIn(firstMorning, 'Tutorial Close')),
        hoeSlot: onPage(centreIn(firstMorning, 'Tool Slot 1')),  // the bag's first tool slot
        plot: onPage(centreIn(firstMorning, 'Block A Plot 1')),
    };
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Until `expression` is true in the page, or fails after `timeout` ms with `what`.
export async function waitUntil(driver, expression, what, timeout = 30000) {
    const deadline = Date.now() + timeout;
    while (!(await driver.run(expression))) {
        if (Date.now() > deadline) throw new Error(`${what} (waited ${timeout / 1000} s)`);
        await sleep(100);
    }
}

export async function waitForDrawn(driver) {
    const state = `(() => {
        const failure = document.getElementById('failure');
        if (failure && !failure.classList.contains('hidden')) throw new Error('the game did not start: ' + document.getElementById('reason').textContent);
        return document.getElementById('loading').classList.contains('hidden');
    })()`;
    try {
        await waitUntil(driver, state, 'no frame was drawn', 60000);
    } catch (error) {
        // Where the loading stopped tells a stuck download from a start that never ended.
        const status = await driver.run(`document.getElementById('status').textContent`).catch(() => '?');
        throw new Error(`${error.message}; the loading screen says "${status}"`);
    }
}

const stored = 'Module.furrowPersisted > 0 && !Module.furrowPersisting && !Module.furrowPersistAgain';

// A new farm with one tilled plot, stored.
export async function tillFirstPlot(driver, furrow) {
    const at = await placesOnPage(driver, furrow);
    await driver.tap(at.start);
    await waitUntil(driver, '!!globalThis.FS', 'Start led nowhere', 10000);
    await sleep(2500);  // the fade into the farm
    await driver.tap(at.tutorialNext);
    await driver.tap(at.tutorialClose);
    await driver.tap(at.hoeSlot);
    await driver.tap(at.plot);
    await sleep(600);
    await waitUntil(driver, stored, 'the farm was not stored', 15000);
}

// The whole flow; returns what it saw for the engine's report.
export async function playCoreFlow(driver, furrow) {
    await waitForDrawn(driver);
    await tillFirstPlot(driver, furrow);
    const sound = await driver.run(`(() => {
        const audio = Module.furrowAudio;
        return audio ? { state: audio.context.state, frames: audio.frames } : null;
    })()`);
    assert.ok(sound, 'the page has an audio output');
    await waitUntil(driver, `Module.furrowAudio.context.state === 'running' && Module.furrowAudio.frames > ${sound.frames}`,
                    'sound did not start after the taps', 10000);
    const output = await driver.run('Module.furrowAudio.node.constructor.name');
    await driver.reload();
    await waitForDrawn(driver);
    const save = await driver.run(`(() => { try { return new TextDecoder().decode(FS.readFile('/data/save.sav')); } catch (e) { return ''; } })()`);
    assert.ok(save.includes('Dry'), 'the save read back after the reload holds the tilled plot');
    return { sound: output };
}

// A puppeteer page (chromium or Firefox) as a driver; `touch` taps with a finger.
export function puppeteerDriver(page, { touch = true } = {}) {
    return {
        async tap(point) {
            if (touch) await page.touchscreen.tap(point.x, point.y);
            else await page.mouse.click(point.x, point.y);
            await sleep(400);
        },
        run: (expression) => page.evaluate(expression),
        reload: () => page.reload(),
    };
}

// A selenium session (WebKit) as a driver: clicks, as its WebDriver has no touch.
export function seleniumDriver(session) {
    return {
        async tap(point) {
            await session.actions().move({ x: Math.round(point.x), y: Math.round(point.y) }).press().release().perform();
            await sleep(400);
        },
        run: (expression) => session.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => ${expression}).then((value) => done({ value }), (error) => done({ error: String(error.message || error) }));`)
            .then((result) => { if (result.error) throw new Error(result.error); return result.value; }),
        reload: () => session.navigate().refresh(),
    };
}
