// The web build in headless Chromium, driven as a player would: the page
// loads and draws frames, a mouse tap starts the level, a touch drag puts a
// stack on an empty bolt, and after a reload the stored preferences are
// still there. The game is read through the page's corvalleState().
//   usage: node web_drag_test.mjs WEB_BUILD_APP_FOLDER OUTPUT_FOLDER
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Browser, sleep } from './cdp_pipe.mjs';
import { decodePng, distinctColours } from './png.mjs';
import { serveFolder } from '../../../tools/web_server.mjs';

const [buildFolder, outputFolder, executable = 'chromium'] = process.argv.slice(2);
const WIDTH = 540, HEIGHT = 960;

function Check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok ${message}`);
}

async function Screenshot(page, name) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  const bytes = Buffer.from(data, 'base64');
  writeFileSync(join(outputFolder, name), bytes);
  return decodePng(bytes);
}

async function Tap(page, point) {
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
async function DragStack(page, from, boltTarget) {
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

// Where the play button rests, uncovered: the loading overlay hides it for a
// while after the start, and the level map slides it in.
async function RestingPlayButton(page) {
  const read = `(() => { const p = corvalleTarget("ui:UILevelHandler.playBtn"); return p.error || p.covered ? null : p; })()`;
  for (;;) {
    const first = await page.waitFor(read, 60, 'the play button to be uncovered');
    await sleep(500);
    const second = await page.evaluate(read);
    if (second && Math.abs(second.x - first.x) < 1 && Math.abs(second.y - first.y) < 1) return second;
  }
}

async function StartLevel(page) {
  await page.waitFor('typeof corvalleFramesDrawn === "function" && corvalleFramesDrawn() > 0', 60, 'the first frame');
  const soundBefore = await page.evaluate('AL.currentCtx.audioCtx.state');
  // A tap that lands while the screen still moves is lost, as a player's
  // would be; a player taps again.
  for (let attempt = 1; ; ++attempt) {
    await Tap(page, await RestingPlayButton(page));
    if (attempt === 1) {
      await page.waitFor('AL.currentCtx.audioCtx.state === "running"', 10, 'the sound to start');
      Check(soundBefore !== 'running', `sound waits for the first gesture (${soundBefore} before it, running after)`);
    }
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

// The stored preferences as the game sees them: each {"int": n} and the like
// unwrapped.
const kStoredPrefs = `(() => {
  const stored = JSON.parse(localStorage.getItem('corvalle.prefs') || '{}');
  return Object.fromEntries(Object.entries(stored).map(([k, v]) => [k, Object.values(v)[0]]));
})()`;

// Another tab in front hides the page: the game loses focus, and what it
// stores then must be in localStorage at once, as a hidden page runs no frames.
async function HideAndShow(browser, page) {
  const before = await page.evaluate(kStoredPrefs);
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  await browser.send('Target.activateTarget', { targetId });
  await page.waitFor('document.visibilityState === "hidden"', 10, 'the page to be hidden');
  const stored = await page.waitFor(
    `(() => { const p = ${kStoredPrefs}; return JSON.stringify(p) !== ${JSON.stringify(JSON.stringify(before))} ? p : null; })()`,
    10, 'the focus loss to be stored');
  const prefs = (await page.evaluate('corvalleState()')).prefs;
  Check(SamePrefs(stored, prefs),
        `hiding the page stores what the game wrote on losing focus (${Object.keys(prefs).length} preferences)`);
  await browser.send('Target.closeTarget', { targetId });
  await browser.send('Target.activateTarget', { targetId: page.targetId });
  await page.waitFor('document.visibilityState === "visible"', 10, 'the page to be shown again');
  return prefs;
}

// Floats are stored with a double's digits and stated with a float's.
function SamePrefs(a, b) {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((k) => typeof a[k] === 'number' ? Math.fround(a[k]) === Math.fround(b[k]) : a[k] === b[k]);
}

// The browser takes the WebGL context away and gives it back: drawing stops,
// then the scene is uploaded again and drawn as before.
async function LoseAndRestoreContext(page) {
  await page.evaluate(`window.corvalleLoseContext = GL.currentContext.GLctx.getExtension('WEBGL_lose_context');
                       corvalleLoseContext.loseContext(); true`);
  await page.waitFor('GL.currentContext.GLctx.isContextLost()', 10, 'the context to be lost');
  await sleep(300);
  const drawnWhileLost = await page.evaluate('corvalleFramesDrawn()');
  await sleep(300);
  Check(await page.evaluate('corvalleFramesDrawn()') === drawnWhileLost, 'nothing is drawn while the context is lost');
  await page.evaluate('corvalleLoseContext.restoreContext(); true');
  await page.waitFor(`!GL.currentContext.GLctx.isContextLost() && corvalleFramesDrawn() > ${drawnWhileLost + 5}`, 30,
                     'drawing to resume');
  const shot = await Screenshot(page, 'web_restored.png');
  Check(distinctColours(shot) > 20, `the board is drawn again once the context is back (${distinctColours(shot)} colours)`);
}

async function Run(browser, site) {
  const page = await browser.openPage(`${site.url}/corvalle.html`);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  try {
    const before = await StartLevel(page);
    const drawn = await page.evaluate('corvalleFramesDrawn()');
    await page.waitFor(`corvalleFramesDrawn() > ${drawn + 5}`, 30, 'more frames');
    Check(true, 'the page keeps drawing frames');
    const shot = await Screenshot(page, 'web_board.png');
    Check(shot.width === WIDTH && distinctColours(shot) > 20, `the board is drawn (${distinctColours(shot)} colours)`);

    await LoseAndRestoreContext(page);

    const bolt = before.bolts.find((b) => b.state === 'playable' && b.nuts.length === 0);
    if (!bolt) throw new Error('the level has no empty playable bolt to drop on');
    const offered = before.slots.left;
    await DragStack(page, await page.evaluate('corvalleTarget("slot:left")'), `bolt:${bolt.prefsId}`);
    const after = await page.waitFor(
      `(() => { const s = corvalleState(); const b = s.bolts.find((x) => x.prefsId === ${bolt.prefsId});
                return b.nuts.length > 0 && !b.busy ? s : null; })()`, 20, `nuts on bolt ${bolt.prefsId}`);
    const placed = after.bolts.find((b) => b.prefsId === bolt.prefsId).nuts;
    Check(placed.length > 0 && offered.includes(placed[0]),
          `the touch drag put the left stack [${offered}] on bolt ${bolt.prefsId}: [${placed}]`);

    const keys = Object.keys(await HideAndShow(browser, page));
    await page.evaluate('window.corvalleOldPage = true');
    await page.send('Page.reload');
    await page.waitFor('!window.corvalleOldPage && typeof corvalleFramesDrawn === "function" && corvalleFramesDrawn() > 0',
                       60, 'the reloaded page');
    const reloaded = await page.evaluate('corvalleState().prefs');
    const lost = keys.filter((k) => !(k in reloaded));
    Check(keys.length > 0 && lost.length === 0, `the ${keys.length} stored preferences survive a reload`);
  } catch (error) {
    console.error(`page console (last lines):\n  ${page.console.slice(-15).join('\n  ')}`);
    try {
      const s = await page.evaluate('corvalleState()');
      console.error(`the game then: t ${s.t}, screens ${JSON.stringify(s.screens)}, touchFree ${s.touchFree}, ` +
                    `slots ${JSON.stringify(s.slots)}, frames drawn ${await page.evaluate('corvalleFramesDrawn()')}`);
      await Screenshot(page, 'web_failure.png');
    } catch { /* the page itself is gone */ }
    throw error;
  }
}

async function Main() {
  const profile = mkdtempSync(join(tmpdir(), 'corvalle-chromium-'));
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${WIDTH},${HEIGHT}`,
                `--user-data-dir=${profile}`, '--no-first-run', '--no-default-browser-check', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  const site = await serveFolder(buildFolder);
  const browser = Browser.launch(executable, args);
  try {
    await Run(browser, site);
    console.log('web end-to-end: passed');
  } catch (error) {
    console.error(`web end-to-end: FAILED: ${error.message}`);
    if (browser.stderr) console.error(`chromium's last words:\n${browser.stderr.split('\n').slice(-15).join('\n')}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    site.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

await Main();
