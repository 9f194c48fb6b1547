// A player's hands on the web page in headless Chromium: taps, finger drags
// and the play button, with the game read through the page's corvalleState()
// and corvalleTarget(). Shared by the page's end-to-end checks.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Browser, sleep } from './cdp_pipe.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from '../../../tools/web_server.mjs';

export { sleep };
export const WIDTH = 540, HEIGHT = 960;

export function Check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok ${message}`);
}

export async function Screenshot(page, outputFolder, name) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  const bytes = Buffer.from(data, 'base64');
  writeFileSync(join(outputFolder, name), bytes);
  return decodePng(bytes);
}

export async function Tap(page, point) {
  const at = { x: point.x, y: point.y, button: 'left', clickCount: 1 };
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at, button: 'none' });
  await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
  await sleep(100);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
}

async function Touch(page, type, point) {
  await page.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [point] });
}

// A finger drag as a player makes it: down on the stack, a short pull so the
// game picks it up, then on to where the held stack sits over the bolt.
export async function DragStack(page, from, boltTarget) {
  await Touch(page, 'touchStart', from);
  await sleep(150);
  await Touch(page, 'touchMove', { x: from.x, y: from.y - 10 });
  await sleep(150);
  const end = await page.evaluate(`corvalleTarget(${JSON.stringify(boltTarget)}, true)`);
  if (end.error) throw new Error(`${boltTarget}: ${end.error}`);
  for (let step = 1; step <= 12; ++step) {
    const f = step / 12;
    await Touch(page, 'touchMove', { x: from.x + (end.x - from.x) * f, y: from.y - 10 + (end.y - from.y + 10) * f });
    await sleep(40);
  }
  await sleep(200);
  await Touch(page, 'touchEnd', end);
}

// The page expression for where a UI object is, or null while it is missing
// or covered.
const Uncovered = (name) =>
  `(() => { const p = corvalleTarget(${JSON.stringify('ui:' + name)}); return p.error || p.covered ? null : p; })()`;

// Where the play button rests, uncovered: the loading overlay hides it for a
// while after the start, and the level map slides it in.
async function RestingPlayButton(page) {
  const read = Uncovered('UILevelHandler.playBtn');
  for (;;) {
    const first = await page.waitFor(read, 60, 'the play button to be uncovered');
    await sleep(500);
    const second = await page.evaluate(read);
    if (second && Math.abs(second.x - first.x) < 1 && Math.abs(second.y - first.y) < 1) return second;
  }
}

// Taps play until the level takes input with a stack on offer (a tap that
// lands while the screen still moves is lost, as a player's would be; a
// player taps again). `afterFirstTap` runs once, after the first tap.
export async function StartLevel(page, afterFirstTap = async () => {}) {
  await page.waitFor('typeof corvalleFramesDrawn === "function" && corvalleFramesDrawn() > 0', 60, 'the first frame');
  for (let attempt = 1; ; ++attempt) {
    await Tap(page, await RestingPlayButton(page));
    if (attempt === 1) await afterFirstTap();
    try {
      return await page.waitFor(
        '(() => { const s = corvalleState(); return s.touchFree && s.slots.left ? s : null; })()', 30,
        'the level to take input with a stack on offer');
    } catch (error) {
      if (attempt === 3) throw error;
      console.log(`(the level did not start after tap ${attempt}; tapping play again)`);
    }
  }
}

// Taps a UI object by name once it is on the screen and uncovered.
export async function TapUi(page, name) {
  await Tap(page, await page.waitFor(Uncovered(name), 30, `${name} to be uncovered`));
}

// Opens the page in a fresh headless Chromium (touch on, as a phone) served
// from `buildFolder`, runs `play(browser, page)`, and on a failure prints what
// the page and the game said last and saves `failureShot` in `outputFolder`.
export async function PlayInChromium(name, buildFolder, outputFolder, executable, play) {
  const profile = mkdtempSync(join(tmpdir(), 'corvalle-chromium-'));
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${WIDTH},${HEIGHT}`,
                `--user-data-dir=${profile}`, '--no-first-run', '--no-default-browser-check', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  const site = await serveFolder(buildFolder);
  const browser = Browser.launch(executable, args);
  try {
    const page = await browser.openPage(`${site.url}/corvalle.html`);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    try {
      await play(browser, page);
    } catch (error) {
      console.error(`page console (last lines):\n  ${page.console.slice(-15).join('\n  ')}`);
      try {
        const s = await page.evaluate('corvalleState()');
        console.error(`the game then: t ${s.t}, screens ${JSON.stringify(s.screens)}, touchFree ${s.touchFree}, ` +
                      `slots ${JSON.stringify(s.slots)}, frames drawn ${await page.evaluate('corvalleFramesDrawn()')}`);
        await Screenshot(page, outputFolder, `${name}_failure.png`);
      } catch { /* the page itself is gone */ }
      throw error;
    }
    console.log(`${name}: passed`);
  } catch (error) {
    console.error(`${name}: FAILED: ${error.message}`);
    if (browser.stderr) console.error(`chromium's last words:\n${browser.stderr.split('\n').slice(-15).join('\n')}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    site.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
