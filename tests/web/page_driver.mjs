// What the browser tests and the benchmark share: Debian's chromium started headless,
// a phone held sideways, where the game lays its widgets out (as the headless driver of
// the same build reports it), finger taps, the page's faults, and the picture on the
// canvas.
import { spawnSync } from 'node:child_process';

// A phone-sized screen in landscape, three device pixels to a CSS pixel, with touch.
export const PhoneLandscape = {
    viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

// The same phone, or another screen of `width` x `height`, held upright.
export function upright(width = 390, height = 844) {
    return { ...PhoneLandscape, viewport: { ...PhoneLandscape.viewport, width, height, isLandscape: false } };
}

// WebGL 2 through SwiftShader works without a GPU. `extraArgs` may lift the frame cap.
export function launchChromium(puppeteer, profile, extraArgs = []) {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
               '--autoplay-policy=user-gesture-required', ...extraArgs],
    });
}

// Collects page errors, console errors and warnings (the browser's own, such as a
// deprecated interface, among them) and failed downloads; check() throws them.
export function watchForFaults(page) {
    const faults = [];
    page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (['error', 'warn', 'warning'].includes(message.type())) faults.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on('requestfailed', (request) => faults.push(`download failed: ${request.url()} (${request.failure()?.errorText})`));
    page.on('response', (response) => { if (response.status() >= 400) faults.push(`download failed: ${response.url()} (${response.status()})`); });
    return {
        list: faults,
        check() { if (faults.length) throw new Error(faults.join('; ')); },
    };
}

// Waits until the game drew its first frame, or stops at the first fault or the page's
// own failure notice (a WebAssembly start that failed).
export async function waitForFirstFrame(page, faults, timeout = 60000) {
    const deadline = Date.now() + timeout;
    for (;;) {
        faults.check();
        const state = await page.evaluate(() => ({
            drawn: document.getElementById('loading')?.classList.contains('hidden') &&
                   document.getElementById('failure')?.classList.contains('hidden'),
            failure: document.getElementById('failure')?.classList.contains('hidden') === false
                ? document.getElementById('reason').textContent : null,
        }));
        if (state.failure) throw new Error(`the game did not start: ${state.failure}`);
        if (state.drawn) return;
        if (Date.now() > deadline) throw new Error('no frame was drawn within ' + timeout / 1000 + ' s');
        await new Promise((done) => setTimeout(done, 100));
    }
}

// Where the game lays its tappables out on `viewport` once `script` (headless driver
// commands) has run: name -> { kind: 'ui' | 'world', x, y, w, h } in CSS pixels, from the
// `rects` of the native game of the same source, which lays out as the browser's does.
// The places' first-visit pages show, as they do for a player.
export function layoutOf(furrow, viewport, script) {
    const screen = `${viewport.width}x${viewport.height}@${viewport.deviceScaleFactor}`;
    const run = spawnSync(furrow, ['--headless', '--tips', '--screen', screen, '--script', '-'],
                          { input: script + '\nrects\n', encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`the headless driver failed: ${run.stderr}`);
    const rects = new Map();
    for (const line of run.stdout.split('\n')) {
        const [name, kind, box] = line.split('\t');
        if (!box) continue;
        const [x, y, w, h] = box.split(' ').map(Number);
        rects.set(name, { kind, x, y, w, h });
    }
    return rects;
}

// The middle of a rect, or of the named one of a layout.
export function centreOf(rect) { return { x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 }; }
export function centreIn(rects, name) {
    const rect = rects.get(name);
    if (!rect) throw new Error(`nothing named "${name}" to tap`);
    return centreOf(rect);
}

// The title screen's Start button, which the headless driver (it plays the farm) does
// not lay out: in the middle, 152 UI units below the centre, a UI unit being as many CSS
// pixels as the 1280x720 picture's pixel, but never under 44/64 (engine/screen_layout).
export function menuStart(viewport) {
    const perUnit = Math.max(Math.min(viewport.width / 1280, viewport.height / 720), 44 / 64);
    return { x: viewport.width / 2, y: viewport.height / 2 + 152 * perUnit };
}

// A finger's tap at a CSS point of the page, then a few frames for the game to take it in.
export async function tapAt(page, point) {
    await page.touchscreen.tap(point.x, point.y);
    await new Promise((done) => setTimeout(done, 400));
}

// The page as shown, or a square of it around a CSS point (`halfSide` from the middle): how many colours
// it has, and its mean colour (rounded, so two looks of the same thing compare equal).
export async function canvasPicture(page, around = null, halfSide = 6) {
    const shot = await page.screenshot({ encoding: 'base64', type: 'png' });
    const css = around;
    return page.evaluate(async (data, centre, halfSide) => {
        const picture = new Image();
        picture.src = 'data:image/png;base64,' + data;
        await picture.decode();
        const scratch = document.createElement('canvas');
        scratch.width = picture.width;
        scratch.height = picture.height;
        const context = scratch.getContext('2d');
        context.drawImage(picture, 0, 0);
        const ratio = picture.width / window.innerWidth;
        const half = halfSide * ratio;
        const area = centre
            ? [Math.round(centre.x * ratio - half), Math.round(centre.y * ratio - half), Math.round(2 * half), Math.round(2 * half)]
            : [0, 0, picture.width, picture.height];
        const pixels = context.getImageData(...area).data;
        const colours = new Set();
        const sum = [0, 0, 0];
        for (let i = 0; i < pixels.length; i += 4) {
            colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            for (let c = 0; c < 3; c++) sum[c] += pixels[i + c];
        }
        const count = pixels.length / 4;
        return { colours: colours.size, mean: sum.map((s) => Math.round(s / count / 8)) };
    }, shot, css, halfSide);
}

// Where what the player taps lies on the phone's screen, in CSS pixels, as the native
// game of the same source lays it out (`furrow` is its executable).
export function phonePoints(furrow, viewport = PhoneLandscape.viewport) {
    const farm = layoutOf(furrow, viewport, 'frames 5');
    const paused = layoutOf(furrow, viewport, 'frames 5\ntap Tutorial Next\ntap Tutorial Close\nframes 30\ntap Pause\nframes 10');
    const perUnit = Math.max(Math.min(viewport.width / 1280, viewport.height / 720), 44 / 64);
    const hand = farm.get('Hand Slot');
    if (!hand) throw new Error('the layout has no hand slot');
    // The notice strip (900 units wide at most, 42 high) sits centred just above the bag,
    // two paddings above the hand slot's top: a spot at its left end, where no text goes.
    const stripWidth = Math.min(900, viewport.width / perUnit - 2 * 120);
    return {
        start: menuStart(viewport),
        tutorialNext: centreIn(farm, 'Tutorial Next'),
        tutorialClose: centreIn(farm, 'Tutorial Close'),
        handSlot: centreIn(farm, 'Hand Slot'),
        hoeSlot: centreIn(farm, 'Tool Slot 1'),
        plots: [1, 2, 3, 4].map((n) => centreIn(farm, `Block A Plot ${n}`)),
        bagTab: centreIn(farm, 'Bag Tab'),  // a tap that changes nothing
        pause: centreIn(farm, 'Pause'),
        fullScreen: centreIn(paused, 'Full Screen'),
        frameRate: centreIn(paused, 'Frame Rate'),
        resume: centreIn(paused, 'Resume'),
        notice: { x: viewport.width / 2 - (stripWidth / 2 - 10) * perUnit, y: hand.y - (2 * 8 + 21) * perUnit },
    };
}

// Asserts that the game's sound plays (its audio context runs and the output asks the
// mixer for frames) or, `playing` false, that it is silent and stopped.
export async function expectSound(page, playing, why) {
    const sound = await page.evaluate(async () => {
        const audio = Module.furrowAudio;
        const before = audio.frames;
        await new Promise((done) => setTimeout(done, 600));
        return { state: audio.context.state, pulled: audio.frames - before };
    });
    const fine = playing ? sound.state === 'running' && sound.pulled > 0 : sound.state === 'suspended' && sound.pulled === 0;
    if (!fine) throw new Error(`${why}: the audio context is ${sound.state} and asked for ${sound.pulled} frames in 0.6 s`);
}

export function sleep(ms) { return new Promise((done) => setTimeout(done, ms)); }
export function distance(a, b) { return Math.hypot(...a.map((v, i) => v - b[i])); }

// A browser with the build served, for one test: `body` gets the browser and the page's
// address; a thrown error fails the test with its message, and everything is closed.
export async function runBrowserTest(name, dist, body) {
    const { mkdtemp, rm } = await import('node:fs/promises');
    const { tmpdir } = await import('node:os');
    const { join } = await import('node:path');
    const puppeteer = (await import('puppeteer-core')).default;
    const { serveFolder } = await import('../../scripts/web_server.mjs');
    const profile = await mkdtemp(join(tmpdir(), 'furrow-chromium-'));
    const server = await serveFolder(dist);
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const browser = await launchChromium(puppeteer, profile);
    let failed = false;
    try {
        await body({ browser, url, profile });
        console.log(`${name}: passed`);
    } catch (error) {
        failed = true;
        console.error(`${name}: ${error.stack || error.message}`);
    } finally {
        await browser.close();
        server.close();
        await rm(profile, { recursive: true, force: true });
    }
    process.exit(failed ? 1 : 0);
}

// A phone's page on the game, with its faults watched, drawn once.
export async function openGame(context, url) {
    const page = await context.newPage();
    await page.emulate(PhoneLandscape);
    const faults = watchForFaults(page);
    await page.goto(url);
    await waitForFirstFrame(page, faults);
    return { page, faults };
}

// From the title to the farm: Start, and a new game's tutorial closed if it opens.
export async function enterFarm(page, at, { newGame = true } = {}) {
    await tapAt(page, at.start);
    await sleep(2500);  // the fade into the farm
    if (newGame) {
        await tapAt(page, at.tutorialNext);
        await tapAt(page, at.tutorialClose);
    } else {
        await tapAt(page, at.bagTab);  // the first touch after a load restores the plots
    }
}

// Takes the hoe and tills the given plots.
export async function till(page, at, points) {
    await tapAt(page, at.hoeSlot);
    for (const point of points) await tapAt(page, point);
}

// Until the page has handed every change to IndexedDB.
export async function waitForStored(page, timeout = 10000) {
    await page.waitForFunction(() => Module.furrowPersisted > 0 && !Module.furrowPersisting && !Module.furrowPersistAgain,
                               { timeout });
}

// The save as the page's folder holds it now (empty when there is none).
export async function folderSave(page) {
    const bytes = await page.evaluate(() => {
        try { return Array.from(FS.readFile('/data/save.sav')); } catch { return []; }
    });
    return Buffer.from(bytes);
}

// The save as IndexedDB holds it, read without the game: empty when there is none.
export async function storedSave(page) {
    const bytes = await page.evaluate(() => new Promise((done, fail) => {
        const open = indexedDB.open('/data');
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {
            const db = open.result;
            if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done([]); return; }
            const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/save.sav');
            read.onsuccess = () => { db.close(); done(read.result ? Array.from(read.result.contents) : []); };
            read.onerror = () => { db.close(); fail(read.error); };
        };
    }));
    return Buffer.from(bytes);
}

// How many plots a save holds tilled (none without a save), through the desktop's save tool.
export async function tilledPlots(saveTool, save) {
    if (!save.length) return 0;
    const record = await saveRecord(saveTool, save);
    return ['A', 'B', 'C', 'D', 'E'].reduce((sum, block) => sum + record[`dirtStat${block}`].filter((s) => s !== 'Flat').length, 0);
}

// The record of a save, through the desktop's save tool.
export async function saveRecord(saveTool, bytes) {
    const { execFile } = await import('node:child_process');
    const { mkdtemp, rm, writeFile } = await import('node:fs/promises');
    const { tmpdir } = await import('node:os');
    const { join } = await import('node:path');
    const folder = await mkdtemp(join(tmpdir(), 'furrow-save-'));
    try {
        await writeFile(join(folder, 'save.sav'), bytes);
        const json = await new Promise((done, fail) => execFile(saveTool, ['to-json', join(folder, 'save.sav')],
            (error, stdout, stderr) => (error ? fail(new Error(`${saveTool}: ${stderr}`)) : done(stdout))));
        return JSON.parse(json);
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

// Minutes since midnight of a record's clock (the hour 0 to 12 with its "AM"/"PM").
export function clockMinutes(record) {
    const hour = record.timeHour % 12 + (record.amPM === 'PM' ? 12 : 0);
    return hour * 60 + record.timeMinut;
}

// Whether the message strip above the bag shows: it is dark, the farm under it is not.
export async function noticeShown(page, at) {
    const strip = await canvasPicture(page, at.notice, 3);
    return strip.mean.every((c) => c < 8);
}
