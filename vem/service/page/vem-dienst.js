// The type-ahead look-up of an education, after the WAI-ARIA combobox pattern, and its
// hand-over to a questionnaire that embeds this page in an iframe.
(function () {
  'use strict';

  const invoer = document.getElementById('zoek');
  const lijst = document.getElementById('suggesties');
  const aantal = document.getElementById('aantal');
  const gekozen = document.getElementById('gekozen');
  const wachttijd = 120; // ms after the last key before asking
  let suggesties = [];
  let actief = -1;
  let volgnummer = 0;
  let klok = null;
  let lopend = null;

  // The questionnaire that embeds the page names its origin in ?ouder=; the chosen code is
  // posted only to that origin, and only when the service allows it.
  const toegestaan = (document.querySelector('meta[name="vem-herkomsten"]').content || '').split(' ').filter(Boolean);
  const ouder = new URLSearchParams(location.search).get('ouder');
  const ouderToegestaan = window.parent !== window && ouder !== null && toegestaan.includes(ouder);

  function aantalTekst(n) {
    if (n === 0) return 'Geen suggesties';
    return n === 1 ? '1 suggestie' : n + ' suggesties';
  }

  // The name with what matched marked, built as text so that nothing in it is read as HTML.
  function gemarkeerd(tekst, delen) {
    const stuk = document.createDocumentFragment();
    let vanaf = 0;
    for (const [begin, lengte] of delen) {
      if (begin > vanaf) stuk.append(tekst.slice(vanaf, begin));
      const mark = document.createElement('mark');
      mark.textContent = tekst.slice(begin, begin + lengte);
      stuk.append(mark);
      vanaf = begin + lengte;
    }
    stuk.append(tekst.slice(vanaf));
    return stuk;
  }

  function sluit() {
    lijst.hidden = true;
    invoer.setAttribute('aria-expanded', 'false');
    invoer.removeAttribute('aria-activedescendant');
    actief = -1;
  }

  function toon(lijstVan) {
    suggesties = lijstVan;
    lijst.replaceChildren();
    suggesties.forEach((s, i) => {
      const optie = document.createElement('li');
      optie.id = 'suggestie-' + i;
      optie.setAttribute('role', 'option');
      optie.setAttribute('aria-selected', 'false');
      const naam = document.createElement('span');
      naam.className = 'naam';
      naam.append(gemarkeerd(s.naam, s.gemarkeerd.naam));
      const details = document.createElement('span');
      details.className = 'details';
      details.textContent = 'Code ' + s.vemcode + ' · ' + s.niveau.omschrijving;
      optie.append(naam, details);
      optie.addEventListener('mousedown', (e) => { e.preventDefault(); kies(i); });
      lijst.append(optie);
    });
    aantal.textContent = aantalTekst(suggesties.length);
    actief = -1;
    invoer.removeAttribute('aria-activedescendant');
    lijst.hidden = suggesties.length === 0;
    invoer.setAttribute('aria-expanded', suggesties.length ? 'true' : 'false');
  }

  function maakActief(i) {
    if (!suggesties.length) return;
    actief = (i + suggesties.length) % suggesties.length;
    for (const optie of lijst.children) optie.setAttribute('aria-selected', 'false');
    const optie = lijst.children[actief];
    optie.setAttribute('aria-selected', 'true');
    invoer.setAttribute('aria-activedescendant', optie.id);
    optie.scrollIntoView({ block: 'nearest' });
  }

  function kies(i) {
    const s = suggesties[i];
    invoer.value = s.naam;
    gekozen.textContent = 'Gekozen: ' + s.naam + ' (code ' + s.vemcode + ', ' + s.niveau.omschrijving + ')';
    sluit();
    if (ouderToegestaan) {
      window.parent.postMessage({
        type: 'vem-keuze', vemcode: s.vemcode, opleidingsnummer: s.opleidingsnummer,
        volgnummer: s.volgnummer, naam: s.naam, niveau: s.niveau.code,
      }, ouder);
    }
  }

  async function vraag(tekst) {
    const nummer = ++volgnummer;
    if (lopend) lopend.abort();
    lopend = new AbortController();
    try {
      const antwoord = await fetch('v1/suggesties?max=10&q=' + encodeURIComponent(tekst), { signal: lopend.signal });
      if (!antwoord.ok) throw new Error(String(antwoord.status));
      const inhoud = await antwoord.json();
      if (nummer === volgnummer) toon(inhoud.suggesties);
    } catch (fout) {
      if (fout.name !== 'AbortError' && nummer === volgnummer) {
        toon([]);
        aantal.textContent = 'De suggesties zijn nu niet beschikbaar.';
      }
    }
  }

  invoer.addEventListener('input', () => {
    clearTimeout(klok);
    const tekst = invoer.value.trim();
    if (!tekst) {
      ++volgnummer;
      toon([]);
      aantal.textContent = '';
      return;
    }
    klok = setTimeout(() => vraag(tekst), wachttijd);
  });

  invoer.addEventListener('keydown', (e) => {
    switch (e.key) {
      case 'ArrowDown':
        if (lijst.hidden && suggesties.length) { lijst.hidden = false; invoer.setAttribute('aria-expanded', 'true'); }
        maakActief(actief + 1);
        break;
      case 'ArrowUp':
        maakActief(actief < 0 ? -1 : actief - 1);
        break;
      case 'Enter':
        if (actief >= 0 && !lijst.hidden) kies(actief);
        break;
      case 'Escape':
        if (!lijst.hidden) sluit();
        else { invoer.value = ''; toon([]); aantal.textContent = ''; }
        break;
      default:
        return;
    }
    e.preventDefault();
  });

  invoer.addEventListener('blur', sluit);
})();
