// The player's first minutes (Start, the tutorial, a plot tilled, the reload that finds
// it, sound after a tap) in the other engines a phone's browser runs on: Firefox
// (Debian's firefox-esr, in a window, as headless Firefox has no WebGL here) through
// puppeteer, and WebKit (Debian's WebKitWebDriver and its MiniBrowser) through
// selenium, both on a private Xvfb display with sound going to a PulseAudio null sink.
//   Usage: node tests/web/engines_test.mjs DIST_DIR FURROW [ENGINE...]
//   (FURROW is the native game, which says where the widgets are; ENGINE is Firefox or
//   WebKit, both when none is named)
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../scripts/web_server.mjs';
import { playCoreFlow, puppeteerDriver, seleniumDriver, sleep } from './core_flow.mjs';

const require = createRequire(import.meta.url);
const { Builder, Capabilities } = require('selenium-webdriver');
const { DriverService } = require('selenium-webdriver/remote');

const firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';
const webKitDriver = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const miniBrowser = ['4.1', '4.0', '6.0'].map((v) => `/usr/lib/x86_64-linux-gnu/webkit2gtk-${v}/MiniBrowser`).find(existsSync);

const [dist, furrow, ...named] = process.argv.slice(2);
const engines = [['Firefox', playInFirefox], ['WebKit', playInWebKit]]
    .filter(([engine]) => named.length === 0 || named.includes(engine));
const work = await mkdtemp(join(tmpdir(), 'furrow-engines-'));
const started = [];
let failed = false;
try {
    const env = { ...process.env, DISPLAY: await startDisplay(), XDG_RUNTIME_DIR: await startSoundServer() };
    const server = await serveFolder(dist);
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    try {
        for (const [engine, play] of engines) {
            try {
                const seen = await play(url, env);
                console.log(`engines test: ${engine} played (${seen.sound})`);
            } catch (error) {
                failed = true;
                console.error(`engines test: ${engine}: ${error.message}`);
            }
        }
    } finally {
        server.close();
    }
} catch (error) {
    failed = true;
    console.error(`engines test: ${error.message}`);
} finally {
    for (const child of started.reverse()) child.kill();
    await sleep(200);
    await rm(work, { recursive: true, force: true });
}
if (!failed) console.log('engines test: passed');
process.exit(failed ? 1 : 0);

async function playInFirefox(url, env) {
    const browser = await puppeteer.launch({
        browser: 'firefox', executablePath: firefox, headless: false, env,
        args: ['--width=1024', '--height=640', '--profile', await mkdtemp(join(work, 'firefox-'))],
    });
    try {
        const page = await browser.newPage();
        const faults = [];
        page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
        page.on('console', (message) => {
            if (['error', 'warn', 'warning'].includes(message.type())) faults.push(`console: ${message.text()}`);
        });
        await page.goto(url);
        const seen = await playCoreFlow(puppeteerDriver(page, { touch: false }), furrow);
        if (faults.length) throw new Error(faults.join('; '));
        return seen;
    } finally {
        await browser.close();
    }
}

// WebKit's driver reports a crash of the page's process as a lost session.
async function playInWebKit(url, env) {
    if (!miniBrowser) throw new Error('no MiniBrowser (webkit2gtk-driver)');
    const service = new DriverService.Builder(webKitDriver).setHostname('127.0.0.1').setEnvironment(env).build();
    const address = await service.start();
    let session = null;
    try {
        session = await new Builder().usingServer(address).withCapabilities(new Capabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        })).build();
        await session.manage().window().setRect({ width: 1024, height: 640 });
        await session.get(url);
        return await playCoreFlow(seleniumDriver(session), furrow);
    } finally {
        if (session) await session.quit().catch(() => {});
        await service.kill();
    }
}

// A private X display for the windowed browsers; resolves with its name.
function startDisplay() {
    const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x720x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
    started.push(xvfb);
    return new Promise((done, failed) => {
        xvfb.once('error', () => failed(new Error('Xvfb is missing (xvfb)')));
        xvfb.stdout.once('data', (number) => done(`:${String(number).trim()}`));
    });
}

// A PulseAudio server of the test's own with one null sink; resolves with the runtime
// folder its socket is in.
async function startSoundServer() {
    const runtime = await mkdtemp(join(work, 'pulse-'));
    const pulse = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--disable-shm=yes',
                                       '--load=module-native-protocol-unix', '--load=module-null-sink sink_name=furrow'],
                        { stdio: 'ignore', env: { ...process.env, XDG_RUNTIME_DIR: runtime, HOME: runtime } });
    started.push(pulse);
    pulse.once('error', () => {});
    for (let i = 0; i < 50 && !existsSync(join(runtime, 'pulse', 'native')); i++) await sleep(100);
    if (!existsSync(join(runtime, 'pulse', 'native'))) throw new Error('PulseAudio did not start (pulseaudio)');
    return runtime;
}
