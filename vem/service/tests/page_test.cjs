// The type-ahead page in headless Chromium, embedded in a questionnaire as an iframe:
// typing, the announced count, what matched marked, the keyboard choice, Esc, and the
// chosen code posted to the parent, only when the parent is an allowed origin.
//   node page_test.cjs <vem-dienst> <program folder> <chromium>
// Every request goes to the loopback: the questionnaire's pages are served by the test on a
// port of their own (another origin), and Chromium resolves no host at all.
'use strict';

const assert = require('node:assert/strict');
const http = require('node:http');
const net = require('node:net');
const { spawn } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const [dienst, map, chromium] = process.argv.slice(2);
if (!require('node:fs').existsSync(chromium || '')) {
  console.error(`page test: no Chromium at '${chromium}' (the Debian package chromium; scripts/setup.sh installs it)`);
  process.exit(1);
}
const deadline = setTimeout(() => { console.error('page test: over time'); process.exit(1); }, 60000);

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
    server.on('error', reject);
  });
}

function startService(port, origin) {
  const child = spawn(dienst, ['--map', map, '--adres', `127.0.0.1:${port}`, '--herkomst', origin, '--draden', '2'],
                      { stdio: ['ignore', 'inherit', 'pipe'] });
  return new Promise((resolve, reject) => {
    let log = '';
    child.stderr.on('data', (chunk) => {
      log += chunk;
      process.stderr.write(chunk);
      if (log.includes('Editie geladen')) resolve(child);
    });
    child.on('exit', (code) => reject(new Error(`vem-dienst ended with ${code}: ${log}`)));
  });
}

// A questionnaire page that embeds the look-up and keeps what it is posted.
function questionnaire(src) {
  return `<!DOCTYPE html><html><body><h1>Vragenlijst</h1>
<iframe id="vem" src="${src}" width="600" height="500" title="Opleiding zoeken"></iframe>
<script>window.berichten = [];
window.addEventListener('message', (e) => window.berichten.push({ origin: e.origin, data: e.data }));</script>
</body></html>`;
}

// The questionnaire's own site, on the loopback.
function startQuestionnaire(port) {
  const server = http.createServer((request, response) => {
    const own = `http://127.0.0.1:${server.address().port}`;
    const pages = {
      '/vragenlijst.html': questionnaire(`http://127.0.0.1:${port}/?ouder=${own}`),
      '/vreemd.html': questionnaire(`http://127.0.0.1:${port}/?ouder=http://127.0.0.9:1`), // an origin not allowed
    };
    const page = pages[request.url];
    response.writeHead(page ? 200 : 404, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(page || '');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function lookUpFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  const frame = page.frames().find((f) => f.url().includes('/?ouder='));
  assert.ok(frame, 'the questionnaire shows the look-up in its iframe');
  await frame.waitForSelector('#zoek');
  return frame;
}

const attribute = (frame, selector, name) => frame.$eval(selector, (e, n) => e.getAttribute(n), name);

async function main() {
  const port = await freePort();
  const site = await startQuestionnaire(port);
  const parent = `http://127.0.0.1:${site.address().port}`;
  const service = await startService(port, parent);
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync', '--disable-default-apps',
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1'],
  });
  try {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => (new URL(request.url()).hostname === '127.0.0.1' ? request.continue() : request.abort()));
    const frame = await lookUpFrame(page, `${parent}/vragenlijst.html`);
    assert.equal(await attribute(frame, '#zoek', 'role'), 'combobox');
    assert.equal(await attribute(frame, '#zoek', 'aria-expanded'), 'false');

    // Typing: the suggestions appear, their number is announced, what matched is marked.
    await frame.type('#zoek', 'verpl', { delay: 30 });
    await frame.waitForSelector('#suggesties li[role="option"]', { visible: true });
    const options = await frame.$$eval('#suggesties li', (items) => items.map((li) => ({
      name: li.querySelector('.naam').textContent, marked: [...li.querySelectorAll('mark')].map((m) => m.textContent),
      details: li.querySelector('.details').textContent })));
    assert.equal(options.length, 10);
    assert.equal(await frame.$eval('#aantal', (e) => e.textContent), '10 suggesties');
    assert.equal(await attribute(frame, '#aantal', 'role'), 'status');
    assert.equal(await attribute(frame, '#zoek', 'aria-expanded'), 'true');
    for (const option of options) {
      assert.ok(option.marked.some((m) => m.toLowerCase().startsWith('verpl')), `marked in ${option.name}`);
      assert.match(option.details, /^Code \d{6} · \S/, 'code and level shown');
    }

    // The keyboard: down, down, up is the first option; Enter chooses it.
    await frame.focus('#zoek');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowUp');
    assert.equal(await attribute(frame, '#zoek', 'aria-activedescendant'), 'suggestie-0');
    assert.equal(await attribute(frame, '#suggestie-0', 'aria-selected'), 'true');
    assert.equal(await attribute(frame, '#suggestie-1', 'aria-selected'), 'false');
    await page.keyboard.press('Enter');
    assert.equal(await frame.$eval('#zoek', (e) => e.value), options[0].name);
    assert.equal(await attribute(frame, '#zoek', 'aria-expanded'), 'false');
    await page.waitForFunction(() => window.berichten.length > 0, { timeout: 5000 });
    const messages = await page.evaluate(() => window.berichten);
    assert.equal(messages.length, 1);
    assert.equal(messages[0].origin, `http://127.0.0.1:${port}`);
    assert.equal(messages[0].data.type, 'vem-keuze');
    assert.equal(messages[0].data.naam, options[0].name);
    assert.equal(`Code ${messages[0].data.vemcode}`, options[0].details.split(' · ')[0]);

    // Esc closes the list; a second Esc empties the box.
    await frame.type('#zoek', ' h');
    await frame.waitForFunction(() => document.getElementById('zoek').getAttribute('aria-expanded') === 'true');
    await page.keyboard.press('Escape');
    assert.equal(await attribute(frame, '#zoek', 'aria-expanded'), 'false');
    await page.keyboard.press('Escape');
    assert.equal(await frame.$eval('#zoek', (e) => e.value), '');

    // What a screen reader is told (of the page on its own: the tree of a page does not hold its
    // iframes'): a combobox named by its label, its options, and the count.
    const alone = await browser.newPage();
    await alone.goto(`http://127.0.0.1:${port}/`, { waitUntil: 'load' });
    await alone.type('#zoek', 'kok', { delay: 30 });
    await alone.waitForFunction(() => /suggestie/.test(document.getElementById('aantal').textContent));
    const tree = await alone.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    (function walk(node) { if (!node) return; nodes.push(node); (node.children || []).forEach(walk); })(tree);
    assert.ok(nodes.some((n) => n.role === 'combobox' && n.name === 'Welke opleiding hebt u gevolgd?'), 'named combobox');
    assert.ok(nodes.some((n) => n.role === 'option'), 'options');
    assert.ok(nodes.some((n) => /^\d+ suggesties?$/.test(n.name || '')), 'the count is in the accessibility tree');
    await alone.close();
    await page.bringToFront();

    // An embedding page that names another origin is posted nothing.
    const other = await lookUpFrame(page, `${parent}/vreemd.html`);
    await other.type('#zoek', 'verpl', { delay: 30 });
    await other.waitForSelector('#suggesties li[role="option"]', { visible: true });
    await other.focus('#zoek');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.match(await other.$eval('#gekozen', (e) => e.textContent), /^Gekozen: /);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal((await page.evaluate(() => window.berichten)).length, 0);
    console.log('page test: passed');
  } finally {
    await browser.close();
    service.kill('SIGTERM');
    site.close();
  }
}

main().then(() => { clearTimeout(deadline); }, (error) => { console.error(error); process.exit(1); });
