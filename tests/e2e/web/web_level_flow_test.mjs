// The level loop in the browser, as a player lives it: from the loading
// overlay and the map into the first level, a winning play by finger drags,
// the level completed screen, the map on the next level with the reward in
// the coin counter, and both still there after the page is reloaded.
//   usage: node web_level_flow_test.mjs WEB_BUILD_APP_FOLDER OUTPUT_FOLDER
import { Check, DragStack, PlayInChromium, Screenshot, StartLevel, TapUi, sleep } from './page_player.mjs';

const [buildFolder, outputFolder, executable = 'chromium'] = process.argv.slice(2);

// The first level's winning play (the simulator replays the same one).
const kWinningPlay = [['left', 0], ['center', 1], ['right', 0], ['left', 1]];

const kState = 'corvalleState()';
// The board takes the stack: input free, the stack on offer, the bolt empty
// and done with its own flows and completions.
const Ready = (slot, bolt) => `(() => {
  const s = ${kState}; const b = s.bolts.find((x) => x.prefsId === ${bolt});
  return s.touchFree && s.slots.${slot} && b && b.nuts.length === 0 && !b.busy ? s : null; })()`;

async function WinTheFirstLevel(page) {
  for (const [slot, bolt] of kWinningPlay) {
    const before = await page.waitFor(Ready(slot, bolt), 30, `the board to take the ${slot} stack on bolt ${bolt}`);
    await DragStack(page, await page.evaluate(`corvalleTarget("slot:${slot}")`), `bolt:${bolt}`);
    await page.waitFor(`(() => { const s = ${kState}; return JSON.stringify(s.slots) !== ${
                         JSON.stringify(JSON.stringify(before.slots))} || s.completed; })()`,
                       20, `the ${slot} stack to leave its slot for bolt ${bolt}`);
  }
  return page.waitFor(`(() => { const s = ${kState}; return s.screens.includes("levelCompleted") ? s : null; })()`, 60,
                      'the level completed screen');
}

async function Run(browser, page) {
  const start = await StartLevel(page);
  Check(start.level === 0, `the first level is in play (level number ${start.level}, ${start.coins} coins)`);
  const won = await WinTheFirstLevel(page);
  Check(won.completed, 'four finger drags win the first level and open the level completed screen');
  await Screenshot(page, outputFolder, 'web_level_completed.png');

  await TapUi(page, 'LevelCompleted.nextBtn');
  const home = await page.waitFor(
    `(() => { const s = ${kState}; return s.screens.includes("home") && s.level === 1 ? s : null; })()`, 60,
    'the map on the next level');
  Check(home.coins > start.coins, `the map shows the next level, and the reward is paid (${start.coins} → ${home.coins} coins)`);
  await sleep(3000);  // the map settles
  await Screenshot(page, outputFolder, 'web_next_level.png');

  await page.evaluate('window.corvalleOldPage = true');
  await page.send('Page.reload');
  const reloaded = await page.waitFor(
    `(() => { if (window.corvalleOldPage || typeof corvalleState !== "function") return null;
              const s = ${kState}; return s.screens.includes("home") ? s : null; })()`, 60, 'the reloaded page\'s map');
  Check(reloaded.level === home.level && reloaded.coins === home.coins && reloaded.lives === home.lives,
        `a reload keeps the level, coins and lives (level ${reloaded.level}, ${reloaded.coins} coins, ${reloaded.lives} lives)`);
}

await PlayInChromium('web level flow', buildFolder, outputFolder, executable, Run);
