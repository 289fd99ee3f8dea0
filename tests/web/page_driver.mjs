// What the browser test and the benchmark share: Debian's chromium started headless,
// a phone held sideways, taps at logical screen points, the page's faults, and the
// picture on the canvas.

// A phone-sized screen in landscape, three device pixels to a CSS pixel, with touch.
export const PhoneLandscape = {
    viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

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

// A logical screen point in CSS pixels of the page, through the game's letterbox.
export async function cssPoint(page, point) {
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    const scale = Math.min(box.width / 1280, box.height / 720);
    return {
        x: box.x + (box.width - 1280 * scale) / 2 + point.x * scale,
        y: box.y + (box.height - 720 * scale) / 2 + point.y * scale,
    };
}

// A finger's tap, then a few frames for the game to take it in.
export async function tapLogical(page, point) {
    const css = await cssPoint(page, point);
    await page.touchscreen.tap(css.x, css.y);
    await new Promise((done) => setTimeout(done, 400));
}

// The page as shown, or a small square of it around a logical point: how many colours
// it has, and its mean colour (rounded, so two looks of the same thing compare equal).
export async function canvasPicture(page, around = null) {
    const shot = await page.screenshot({ encoding: 'base64', type: 'png' });
    const css = around ? await cssPoint(page, around) : null;
    return page.evaluate(async (data, centre) => {
        const picture = new Image();
        picture.src = 'data:image/png;base64,' + data;
        await picture.decode();
        const scratch = document.createElement('canvas');
        scratch.width = picture.width;
        scratch.height = picture.height;
        const context = scratch.getContext('2d');
        context.drawImage(picture, 0, 0);
        const ratio = picture.width / window.innerWidth;
        const half = 6 * ratio;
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
    }, shot, css);
}
