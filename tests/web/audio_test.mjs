// Sound in chromium, on a page from localhost through the audio worklet, and on a page
// from a plain http address of another name (no secure origin, so no worklets) through
// the script processor; both start playing on the first tap, keep the farm across
// a reload, and stand still while the phone is held upright behind the turn cover. The localhost page shows no console warning at all; the other may show
// only chromium's notice that the script processor is deprecated.
//   Usage: node tests/web/audio_test.mjs DIST_DIR FURROW (the native game, which says where the widgets are)
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../scripts/web_server.mjs';
import { playCoreFlow, puppeteerDriver } from './core_flow.mjs';
import { expectSound, launchChromium, PhoneLandscape, sleep, upright, watchForFaults } from './page_driver.mjs';

const [dist, furrow] = process.argv.slice(2);
const server = await serveFolder(dist);
const port = server.address().port;
const deprecated = /ScriptProcessorNode is deprecated/;
let failed = false;
try {
    await playIn(`http://127.0.0.1:${port}/index.html`, [], 'AudioWorkletNode', null);
    await playIn(`http://furrow.test:${port}/index.html`, ['--host-resolver-rules=MAP furrow.test 127.0.0.1'],
                 'ScriptProcessorNode', deprecated);
    console.log('audio test: passed');
} catch (error) {
    failed = true;
    console.error(`audio test: ${error.message}`);
} finally {
    server.close();
}
process.exit(failed ? 1 : 0);

async function playIn(url, args, node, allowedWarning) {
    const profile = await mkdtemp(join(tmpdir(), 'furrow-chromium-'));
    const browser = await launchChromium(puppeteer, profile, args);
    try {
        const page = await browser.newPage();
        await page.emulate(PhoneLandscape);
        const faults = watchForFaults(page);
        await page.goto(url);
        const seen = await playCoreFlow(puppeteerDriver(page), furrow);
        assert.equal(seen.sound, node, `${url} plays through a ${node}`);
        // Not silence: the menu's music reaches the speakers. After the flow's reload the
        // worklet's module loads again, so the output node comes a moment after the page.
        await page.waitForFunction(() => Module.furrowAudio && Module.furrowAudio.node, { timeout: 10000 });
        const loudest = await page.evaluate(async () => {
            const { context, node: output } = Module.furrowAudio;
            const meter = context.createAnalyser();
            output.connect(meter);
            const samples = new Float32Array(meter.fftSize);
            let peak = 0;
            for (let i = 0; i < 20 && peak === 0; i++) {
                await new Promise((done) => setTimeout(done, 100));
                meter.getFloatTimeDomainData(samples);
                peak = samples.reduce((most, v) => Math.max(most, Math.abs(v)), 0);
            }
            return peak;
        });
        assert.ok(loudest > 0, `${url} plays sound, not silence`);
        await page.emulate(upright());
        await sleep(300);
        await expectSound(page, false, `${url} behind the turn cover`);
        await page.emulate(PhoneLandscape);
        await sleep(300);
        await expectSound(page, true, `${url} with the phone turned back`);
        faults.list.splice(0, faults.list.length, ...faults.list.filter((fault) => !allowedWarning?.test(fault)));
        faults.check();
    } finally {
        await browser.close();
        await rm(profile, { recursive: true, force: true });
    }
}
