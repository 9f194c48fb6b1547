// The web build in headless Chromium, driven as a player would: the page
// loads and draws frames, a mouse tap starts the level, a touch drag puts a
// stack on an empty bolt, and after a reload the stored preferences are
// still there. The game is read through the page's corvalleState().
//   usage: node web_drag_test.mjs WEB_BUILD_APP_FOLDER OUTPUT_FOLDER
import { distinctColours } from './png.mjs';
import { Check, DragStack, PlayInChromium, Screenshot as ShotOf, StartLevel, WIDTH, sleep } from './page_player.mjs';

const [buildFolder, outputFolder, executable = 'chromium'] = process.argv.slice(2);
const Screenshot = (page, name) => ShotOf(page, outputFolder, name);

// The first tap also starts the sound, which waits for a gesture.
async function StartLevelHearingIt(page) {
  await page.waitFor('typeof corvalleFramesDrawn === "function" && corvalleFramesDrawn() > 0', 60, 'the first frame');
  const soundBefore = await page.evaluate('AL.currentCtx.audioCtx.state');
  return StartLevel(page, async () => {
    await page.waitFor('AL.currentCtx.audioCtx.state === "running"', 10, 'the sound to start');
    Check(soundBefore !== 'running', `sound waits for the first gesture (${soundBefore} before it, running after)`);
  });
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

async function Run(browser, page) {
  const before = await StartLevelHearingIt(page);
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
}

await PlayInChromium('web end-to-end', buildFolder, outputFolder, executable, Run);
