// The player's first minutes, for any browser engine: Start, the tutorial closed, the
// hoe taken and a plot tilled, the page reloaded and the plot found still tilled in the
// save, and sound playing after the first tap. A driver gives the flow a page:
//   tap(point)       a tap (or click) at a logical screen point of 1280x720
//   run(code)        the value of a JavaScript expression in the page (awaited)
//   reload()         the page loaded again
import assert from 'node:assert/strict';

// Logical screen points of what the player taps, as the scenes place them.
export const at = {
    start: { x: 640, y: 512 },
    tutorialNext: { x: 880, y: 482 },
    tutorialClose: { x: 640, y: 482 },
    hoeSlot: { x: 144, y: 672 },     // the bag's first tool slot
    plot: { x: 424, y: 360 },        // block A, plot 1
};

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
    await waitUntil(driver, state, 'no frame was drawn', 60000);
}

const stored = 'Module.furrowPersisted > 0 && !Module.furrowPersisting && !Module.furrowPersistAgain';

// A new farm with one tilled plot, stored.
export async function tillFirstPlot(driver) {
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
export async function playCoreFlow(driver) {
    await waitForDrawn(driver);
    await tillFirstPlot(driver);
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
            const css = await page.evaluate(cssPointCode(point));
            if (touch) await page.touchscreen.tap(css.x, css.y);
            else await page.mouse.click(css.x, css.y);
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
            const css = await session.executeScript(`return ${cssPointCode(point)}`);
            await session.actions().move({ x: Math.round(css.x), y: Math.round(css.y) }).press().release().perform();
            await sleep(400);
        },
        run: (expression) => session.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => ${expression}).then((value) => done({ value }), (error) => done({ error: String(error.message || error) }));`)
            .then((result) => { if (result.error) throw new Error(result.error); return result.value; }),
        reload: () => session.navigate().refresh(),
    };
}

// The CSS pixel of a logical point through the game's letterbox, as page code.
function cssPointCode(point) {
    return `(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        const scale = Math.min(r.width / 1280, r.height / 720);
        return { x: r.left + (r.width - 1280 * scale) / 2 + ${point.x} * scale,
                 y: r.top + (r.height - 720 * scale) / 2 + ${point.y} * scale };
    })()`;
}
