#!/usr/bin/env python3
"""Writes a complete VEM program folder: settings file, data files, pictures and documents.

    python3 tools/gen_sample.py --out DIR [--educations N] [--seed S]

N is at most 89,099,901: six-digit education numbers, each with up to 99 names.

The output depends only on N and S, so two runs give byte-identical folders.
Standard library only.
"""

import argparse
import collections
import io
import itertools
import os
import random
import shutil
import struct
import subprocess
import zipfile
import zlib

ENCODING = "cp1252"
CRLF = "\r\n"
PROG_DIR = "Programma"
DOC_DIR = "Documenten"

# ---------------------------------------------------------------------------
# Classification tree: sector (2 digits, multiple of 5), subsector (2 digits),
# rubrieksgroep (3), rubriek (4). Indentation gives the depth. Each rubriek
# says in square brackets which educations it holds: kinds of study (m: vmbo
# and mbo, h: hbo, w: wo; courses and unknown levels go with every kind), or
# the level pairs themselves, or "-" for none (it stays out of every filled tree).
# ---------------------------------------------------------------------------
TREE = """
05 Algemene opleidingen
  06 Basiseducatie en basisonderwijs
    061 Basisonderwijs
      0611 Regulier basisonderwijs [10]
      0612 Speciaal basisonderwijs [10]
    062 Basiseducatie voor volwassenen
      0621 Nederlands als tweede taal (NT2) [70 90]
      0622 Taal en rekenen voor volwassenen [70 90]
  07 Voortgezet algemeen onderwijs
    071 Algemeen vormend onderwijs
      0711 Vmbo theoretische leerweg [20]
      0712 Havo [60]
      0713 Vwo, atheneum en gymnasium [60]
    072 Tweedekansonderwijs
      0721 Staatsexamen en vavo [60 70]
  08 Persoonlijke vorming
    081 Persoonlijke ontwikkeling
      0811 Sociale vaardigheden en communicatie [70 90]
      0812 Loopbaanoriëntatie [70 90]
      0819 Overige persoonlijke vorming [-]
10 Onderwijs
  11 Lerarenopleidingen basisonderwijs
    111 Pabo
      1111 Leraar basisonderwijs [hw]
      1112 Leraar speciaal onderwijs [h]
  12 Lerarenopleidingen voortgezet onderwijs
    121 Lerarenopleidingen talen
      1211 Leraar Nederlands [hw]
      1212 Leraar Engels [hw]
      1213 Leraar Frans en Duits [hw]
    122 Lerarenopleidingen exacte vakken
      1221 Leraar wiskunde [hw]
      1222 Leraar natuurkunde en scheikunde [hw]
    123 Lerarenopleidingen beroepsgerichte vakken
      1231 Leraar techniek [h]
      1232 Leraar zorg en welzijn [h]
  13 Onderwijsondersteuning
    131 Onderwijsassistentie
      1311 Onderwijsassistent [m]
      1312 Pedagogisch medewerker kinderopvang [m]
15 Kunst, taal en cultuur
  16 Beeldende kunst en vormgeving
    161 Beeldende kunst
      1611 Schilderkunst en tekenen [mh]
      1612 Beeldhouwkunst [h]
    162 Vormgeving
      1621 Grafische vormgeving [mh]
      1622 Interieurvormgeving en decor [mh]
      1623 Mode en textiel [mh]
  17 Muziek, dans en theater
    171 Muziek
      1711 Klassieke muziek [hw]
      1712 Pop en jazz [mh]
    172 Podiumkunsten
      1721 Dans [mh]
      1722 Theater en regie [mh]
  18 Talen en letteren
    181 Nederlandse taal en cultuur
      1811 Nederlandse taal en letterkunde [hw]
      1812 Poëzie en literatuurwetenschap [w]
    182 Moderne vreemde talen
      1821 Engelse taal en cultuur [hw]
      1822 Franse taal en cultuur [w]
      1823 Duitse taal en cultuur [w]
  19 Geschiedenis, filosofie en theologie
    191 Geschiedenis
      1911 Geschiedenis [w]
      1912 Mediëvistiek en archeologie [w]
    192 Filosofie en religie
      1921 Filosofie [w]
      1922 Theologie en godsdienstwetenschap [hw]
20 Gedrag, maatschappij en recht
  21 Psychologie en pedagogiek
    211 Psychologie
      2111 Psychologie [w]
      2112 Toegepaste psychologie [h]
    212 Pedagogiek
      2121 Pedagogiek [hw]
      2122 Orthopedagogiek [hw]
  22 Sociale wetenschappen
    221 Sociologie en antropologie
      2211 Sociologie [w]
      2212 Culturele antropologie [w]
    222 Bestuur en politiek
      2221 Bestuurskunde [hw]
      2222 Politicologie [w]
  23 Recht
    231 Rechtsgeleerdheid
      2311 Nederlands recht [w]
      2312 Internationaal en Europees recht [w]
    232 Juridische dienstverlening
      2321 Juridisch medewerker [mh]
      2322 Notariaat [mw]
  24 Communicatie en journalistiek
    241 Communicatie
      2411 Communicatie en voorlichting [mh]
      2412 Journalistiek [hw]
50 Dienstverlening, horeca en vervoer
  51 Horeca en toerisme
    511 Horeca
      5111 Kok en keuken [m]
      5112 Café en restaurant [m]
      5113 Hotelmanagement [mh]
    512 Toerisme en recreatie
      5121 Reisbranche [mh]
      5122 Leisure en evenementen [mh]
  52 Uiterlijke verzorging
    521 Haar- en schoonheidsverzorging
      5211 Kapper [m]
      5212 Schoonheidsspecialist en hygiëne [m]
  53 Transport en logistiek
    531 Logistiek
      5311 Logistiek medewerker [m]
      5312 Supply chain management [hw]
    532 Vervoer
      5321 Chauffeur goederenvervoer [m]
      5322 Scheepvaart en binnenvaart [mh]
      5323 Luchtvaart [mh]
  54 Veiligheid en defensie
    541 Openbare orde en veiligheid
      5411 Politie [mh]
      5412 Brandweer en rampenbestrijding [mh]
      5413 Beveiliging [m]
25 Economie, handel en administratie
  26 Bedrijfskunde en management
    261 Bedrijfskunde
      2611 Bedrijfskunde [hw]
      2612 Bedrijfseconomie [hw]
    262 Management
      2621 Management en organisatie [mhw]
      2622 Human resource management [hw]
  27 Financiële dienstverlening en accountancy
    271 Accountancy
      2711 Accountancy [hw]
      2712 Fiscaal recht en belastingen [hw]
    272 Bank en verzekering
      2721 Financiële dienstverlening [mh]
      2722 Verzekeringen [mh]
  28 Handel, marketing en verkoop
    281 Handel
      2811 Detailhandel [m]
      2812 Groothandel en internationale handel [mh]
    282 Marketing
      2821 Marketing en communicatie [mh]
      2822 E-commerce [mh]
  29 Secretariaat en administratie
    291 Secretariaat
      2911 Secretarieel medewerker [m]
      2912 Managementassistent [m]
    292 Administratie
      2921 Administratief medewerker [m]
      2922 Salarisadministratie [m]
30 Wiskunde, natuurwetenschappen en informatica
  31 Wiskunde en statistiek
    311 Wiskunde
      3111 Wiskunde [w]
      3112 Toegepaste wiskunde [hw]
    312 Statistiek
      3121 Statistiek en data science [hw]
  32 Natuur- en sterrenkunde
    321 Natuurkunde
      3211 Natuurkunde [w]
      3212 Vacuümtechniek en fysische techniek [mh]
    322 Sterrenkunde
      3221 Sterrenkunde [w]
  33 Scheikunde en biologie
    331 Scheikunde
      3311 Scheikunde [w]
      3312 Chemische technologie [mh]
    332 Biologie
      3321 Biologie [w]
      3322 Biomedische wetenschappen [hw]
  34 Informatica en ICT
    341 Informatica
      3411 Informatica [hw]
      3412 Software engineering [mhw]
    342 ICT-beheer
      3421 Netwerkbeheer [mh]
      3422 ICT-servicedesk [m]
35 Techniek, industrie en bouw
  36 Werktuigbouwkunde en metaal
    361 Werktuigbouwkunde
      3611 Werktuigbouwkunde [mhw]
      3612 Mechatronica [mh]
    362 Metaalbewerking
      3621 Verspanen [m]
      3622 Lassen en constructiewerk [m]
  37 Elektrotechniek en elektronica
    371 Elektrotechniek
      3711 Elektrotechniek [mhw]
      3712 Installatietechniek [m]
    372 Elektronica
      3721 Elektronica [mh]
      3722 Geïntegreerde systemen [hw]
  38 Bouwkunde en civiele techniek
    381 Bouwkunde
      3811 Bouwkunde [mhw]
      3812 Utiliteitsbouw en woningbouw [mh]
      3813 Timmeren en afbouw [m]
    382 Civiele techniek
      3821 Civiele techniek [hw]
      3822 Wegenbouw en waterbouw [mh]
    383 Ruimtelijke ordening
      3831 Ruimtelijke ordening en planologie [hw]
      3832 Architectuur [hw]
  39 Procestechniek en voertuigtechniek
    391 Procestechniek
      3911 Procesoperator [m]
      3912 Laboratoriumtechniek [mh]
    392 Voertuigtechniek
      3921 Autotechniek [m]
      3922 Motorvoertuigen en tweewielers [m]
40 Landbouw, natuur en voeding
  41 Plantenteelt en tuinbouw
    411 Tuinbouw
      4111 Glastuinbouw [mh]
      4112 Hoveniersvak en groenvoorziening [m]
    412 Akkerbouw
      4121 Akkerbouw [mhw]
  42 Veehouderij en dierverzorging
    421 Veehouderij
      4211 Melkveehouderij [mh]
      4212 Varkens- en pluimveehouderij [m]
    422 Dierverzorging
      4221 Dierenartsassistent [m]
      4222 Paardenhouderij [m]
  43 Voedingsmiddelentechnologie
    431 Levensmiddelen
      4311 Levensmiddelentechnologie [mhw]
      4312 Bakkerij en banket [m]
  44 Bos- en natuurbeheer
    441 Natuurbeheer
      4411 Bos- en natuurbeheer [mhw]
      4412 Milieukunde [hw]
45 Gezondheidszorg en welzijn
  46 Verpleging en verzorging
    461 Verpleging
      4611 Verpleegkunde [mh]
      4612 Verzorgende IG [m]
    462 Kraamzorg
      4621 Kraamverzorgende [m]
  47 Paramedische beroepen
    471 Therapie
      4711 Fysiotherapie [h]
      4712 Ergotherapie [h]
      4713 Logopedie [h]
    472 Diagnostiek
      4721 Medisch laboratorium [mh]
      4722 Medische beeldvorming [h]
  48 Geneeskunde en farmacie
    481 Geneeskunde
      4811 Geneeskunde [w]
      4812 Tandheelkunde [w]
    482 Farmacie
      4821 Farmacie [w]
      4822 Apothekersassistent [m]
  49 Welzijn en maatschappelijke dienstverlening
    491 Maatschappelijk werk
      4911 Maatschappelijk werk en dienstverlening [mh]
      4912 Sociaal-cultureel werk [mh]
    492 Zorg en welzijn
      4921 Helpende zorg en welzijn [m]
      4922 Cliëntbegeleiding in de gehandicaptenzorg [mh]
      4923 Zorg en welzijn breed [m]
"""

# Levels of the level file, in file order. A one-digit code is a level, a
# two-digit code a level with its sub-level. Entries 3, 7 and 11 are levels
# directly followed by their own three sub-levels.
LEVEL_ENTRIES = [
    ("1", "Basisonderwijs"),
    ("2", "Vmbo, mavo en lbo"),
    ("3", "Middelbaar beroepsonderwijs"),
    ("31", "Mbo niveau 1, entreeopleiding"),
    ("32", "Mbo niveau 2, basisberoepsopleiding"),
    ("33", "Mbo niveau 3 en 4, vak- en middenkaderopleiding"),
    ("4", "Hoger beroepsonderwijs"),
    ("41", "Hbo associate degree"),
    ("42", "Hbo bachelor"),
    ("43", "Hbo master"),
    ("5", "Wetenschappelijk onderwijs"),
    ("51", "Wo bachelor"),
    ("52", "Wo master"),
    ("53", "Wo postdoctoraal en promotie"),
    ("6", "Havo en vwo"),
    ("7", "Cursussen en contractonderwijs"),
    ("9", "Niveau onbekend"),
]

NIVEAUS = [
    ("1", "Basisonderwijs"),
    ("2", "Vmbo, mavo en lbo"),
    ("3", "Middelbaar beroepsonderwijs"),
    ("4", "Hoger beroepsonderwijs"),
    ("5", "Wetenschappelijk onderwijs"),
    ("6", "Havo en vwo"),
    ("7", "Cursussen en contractonderwijs"),
    ("9", "Niveau onbekend"),
]

SUBNIVEAUS = [
    ("0", "Geen subniveau"),
    ("1", "Eerste subniveau"),
    ("2", "Tweede subniveau"),
    ("3", "Derde subniveau"),
]

# Level/sub-level pairs an education can carry (positions 1-2 of its code),
# with their weight in the generated file.
PAIR_WEIGHTS = {
    "10": 0.25, "20": 6, "31": 5, "32": 8, "33": 14, "41": 4, "42": 14, "43": 5,
    "51": 8, "52": 10, "53": 3, "60": 0.5, "70": 10, "90": 2,
}
VOCATIONAL_SECTORS = {"25", "35", "40", "45", "50"}
# Kinds of study a rubriek may be marked with: m (vmbo and mbo), h (hbo), w (wo).
KIND_PAIRS = {"m": ["31", "32", "33"], "h": ["41", "42", "43"], "w": ["51", "52", "53"]}
ALWAYS_PAIRS = ["70", "90"]

# Name forms per pair: the first is the main form; {t} is the field of study.
LEVEL_FORMS = {
    "10": ["{t}", "Basisschool, {tl}"],
    "20": ["Vmbo {t}", "Vmbo basisberoepsgerichte leerweg {tl}", "Lbo {tl}"],
    "31": ["Entreeopleiding {t}", "Assistent {tl}", "Mbo 1 {tl}"],
    "32": ["Basisberoepsopleiding {t}", "Medewerker {tl}", "Mbo 2 {tl}"],
    "33": ["Vakopleiding {t}", "Middenkaderopleiding {tl}", "Mbo 4 {tl}"],
    "41": ["Associate degree {t}", "Ad {tl}", "Hbo-ad {tl}"],
    "42": ["Bachelor {t}", "Hbo-bachelor {tl}", "Hbo {tl}"],
    "43": ["Master {t} (hbo)", "Professionele master {tl}"],
    "51": ["Wo-bachelor {t}", "Bachelor of Science {tl}", "Propedeuse {tl}"],
    "52": ["Master {t}", "Wo-master {tl}", "Doctoraal {tl}"],
    "53": ["Promotietraject {t}", "Postdoctorale opleiding {tl}", "Postacademisch onderwijs {tl}"],
    "60": ["{t}", "Voorbereidend {tl}"],
    "70": ["Cursus {t}", "Training {tl}", "Module {tl} 1"],
    "90": ["{t}, niveau onbekend", "Buitenlandse opleiding {tl}"],
}
LEVEL_SHORT = {
    "10": "basisonderwijs", "20": "vmbo", "31": "mbo niveau 1", "32": "mbo niveau 2",
    "33": "mbo niveau 3-4", "41": "hbo-ad", "42": "hbo-bachelor", "43": "hbo-master",
    "51": "wo-bachelor", "52": "wo-master", "53": "wo-postdoc", "60": "havo/vwo",
    "70": "cursus", "90": "niveau onbekend",
}

# Specialisations per subsector; the empty one gives the plain form.
SPECIALISATIONS = {
    "06": ["voor volwassenen", "met extra begeleiding", "(tweetalig)"],
    "07": ["met extra begeleiding", "(tweetalig)", "profiel natuur en techniek",
           "profiel cultuur en maatschappij"],
    "08": ["voor volwassenen", "in groepsverband", "met coaching"],
    "11": ["met specialisatie jonge kind", "richting oudere kind", "voor zij-instromers",
           "met coördinatietaken"],
    "12": ["eerstegraads", "tweedegraads", "voor zij-instromers", "met didactiek voor het vmbo"],
    "13": ["in het basisonderwijs", "in de kinderopvang", "met specialisatie jonge kind"],
    "16": ["richting creëren en ontwerpen", "met specialisatie illustratie", "richting ruimtelijk ontwerp",
           "richting educatie"],
    "17": ["richting uitvoerend musicus", "richting educatie", "met specialisatie compositie",
           "richting régie en productie"],
    "18": ["richting taalkunde", "richting letterkunde", "met specialisatie vertalen",
           "richting educatie"],
    "19": ["richting oude geschiedenis", "met specialisatie erfgoed", "richting ethiek",
           "richting religie en samenleving"],
    "21": ["richting klinische psychologie", "met specialisatie jeugd", "richting onderzoek",
           "richting cliëntgerichte hulp"],
    "22": ["richting beleid", "internationaal", "met specialisatie stedelijke vraagstukken",
           "richting onderzoek"],
    "23": ["richting strafrecht", "richting privaatrecht", "met minor criminologie",
           "richting sociaal recht"],
    "24": ["richting nieuwe media", "met specialisatie crossmedia", "richting overheid",
           "internationaal"],
    "26": ["met specialisatie MKB", "internationaal", "richting verandermanagement",
           "met profiel ondernemerschap"],
    "27": ["richting financiële administratie", "met specialisatie controlling", "richting privé-bankieren",
           "richting hypotheken"],
    "28": ["richting verkoop", "met specialisatie export", "met profiel ondernemerschap",
           "richting webwinkels"],
    "29": ["richting juridisch secretariaat", "richting medisch secretariaat", "met specialisatie financiën",
           "richting office management"],
    "31": ["richting zuivere wiskunde", "met specialisatie data", "toegepast", "richting onderwijs"],
    "32": ["richting deeltjesfysica", "met specialisatie meettechniek", "richting kwantum",
           "richting instrumentatie"],
    "33": ["richting moleculaire wetenschappen", "met specialisatie ecologie",
           "richting analytische chemie", "richting biotechnologie"],
    "34": ["richting naïeve en lerende systemen", "met specialisatie beveiliging",
           "richting webontwikkeling", "met profiel data"],
    "36": ["richting onderhoud", "met specialisatie CNC", "richting ontwerp",
           "richting productietechniek"],
    "37": ["met profiel installatie", "richting geïntegreerde techniek", "richting energietechniek",
           "met specialisatie domotica"],
    "38": ["met specialisatie duurzame bouw", "richting uitvoering", "richting werkvoorbereiding",
           "richting restauratie"],
    "39": ["voor de procesindustrie", "richting onderhoud", "met specialisatie elektrische voertuigen",
           "richting diagnose"],
    "41": ["richting biologische teelt", "met specialisatie kassen", "richting export",
           "richting groene ruimte"],
    "42": ["met specialisatie dierenwelzijn", "richting melkvee", "richting gezelschapsdieren",
           "met profiel hygiëne en kwaliteit"],
    "43": ["met profiel hygiëne en kwaliteit", "richting zuivel", "richting ambachtelijk",
           "met specialisatie productontwikkeling"],
    "44": ["richting natuur en recreatie", "met specialisatie water", "richting bosbouw",
           "richting milieubeleid"],
    "46": ["richting ouderenzorg", "met specialisatie patiëntenzorg", "in de wijk",
           "richting geïntegreerde zorg"],
    "47": ["richting kinderen", "met specialisatie sport", "richting geriatrie",
           "met profiel hygiëne en infectiepreventie"],
    "48": ["richting onderzoek", "met specialisatie klinische praktijk", "richting volksgezondheid",
           "internationaal"],
    "49": ["richting jeugdzorg", "met specialisatie schuldhulp", "richting cliëntbegeleiding",
           "(crèche en kinderopvang)"],
    "51": ["met specialisatie café en bar", "richting management", "internationaal",
           "met profiel reünie- en congresorganisatie"],
    "52": ["met specialisatie visagie", "richting salonmanagement", "met profiel hygiëne en huidzorg"],
    "53": ["richting planning", "internationaal", "met specialisatie gevaarlijke stoffen",
           "richting havenlogistiek"],
    "54": ["richting handhaving", "met specialisatie crisisbeheersing", "richting recherche",
           "richting evenementen"],
}
PLAIN_SHARE = 0.3

SYNONYM_SUFFIXES = ["(voltijd)", "(deeltijd)", "(duaal)", "(oude benaming)", "(Vlaanderen: België)"]
SCHOOL_SUFFIXES = ["(oude benaming)", "(Vlaanderen: België)"]
SCHOOL_PAIRS = {"10", "20", "60"}

# ---------------------------------------------------------------------------
# Settings file: sections and keys in declared order.
# ---------------------------------------------------------------------------

DATA_FILES = {
    "FileNiveauApplicatie": "niveau.txt",
    "FileSubNiveauApplicatie": "subniveau.txt",
    "FileSectorApplicatie": "sector.txt",
    "FileSubSectorApplicatie": "subsector.txt",
    "FileRubrieksGroepApplicatie": "rubrieksgroep.txt",
    "FileRubriekApplicatie": "rubriek.txt",
    "FileOpleidingenApplicatie": "opleidingen.txt",
    "FileNiveauSubniveauApplicatie": "niveausubniveau.txt",
}

DOCUMENTS = {
    "FileClassificatieSchema": "ClassificatieNaarRichting.csv",
    "FilePublicatiePDF": "PublicatieVEM.pdf",
    "FilePublicatieWord": "PublicatieVEM.docx",
    "FileWijzigingen": "Wijzigingen.csv",
    "FileAggregatieschema": "Aggregatieschema.csv",
    "FileISCED": "ConversieVEM-ISCED.csv",
    "FileNiveau": "Niveau.csv",
    "FileSubNiveau": "Subniveau.csv",
    "FileSector": "Sector.csv",
    "FileSubSector": "Subsector.csv",
    "FileRubrieksGroep": "Rubrieksgroep.csv",
    "FileRubriek": "Rubriek.csv",
    "FileNiveauSubniveau": "NiveauSubniveau.csv",
    "FileAfkortingen": "Afkortingen.txt",
    "FileHelp": "Help.html",
    "FileTypeOpleiding": "TypeOpleiding.csv",
    "FileISCEDVariabelen": "ISCEDVariabelen.csv",
    "FileRecordindelingen": "Recordindelingen.txt",
    "FileToelichting": "Toelichting.txt",
}

PICTURES = {
    "vem.ico": "icon",
    "openingsscherm.ico": "icon",
    "zoeken.ico": "icon",
    "opslaan.ico": "icon",
    "codelijsten.ico": "icon",
    "map_dicht.png": "folder_closed",
    "map_open.png": "folder_open",
    "openingsscherm.png": "opening",
    "info.png": "info",
    "bullet.png": "bullet",
    "bullet_rood.png": "bullet",
    "bullet_blauw.png": "bullet",
    "hand.cur": "cursor",
}


def settings():
    """The settings file as (section, [(key, value), ...]) in declared order."""
    item_texts = [
        "Publicatie in pdf", "Classificatie naar richting", "Toelichting bij de applicatie",
        "Niveau", "Subniveau", "Sector", "Subsector", "Rubrieksgroep", "Rubriek",
        "ISCED-variabelen", "Type opleiding", "Wijzigingen t.o.v. de vorige editie",
        "Conversie VEM - ISCED", "Aggregatieschema",
        "Recordbeschrijvingen van de conversiebestanden", "Zoekvenster openen ...", "VEM",
        "Publicatie in Word",
    ]
    doc_keys = list(DOCUMENTS)
    return [
        ("PADEN", [("PADProgBestanden", "\\" + PROG_DIR + "\\"),
                   ("PADTekstBestanden", "\\" + DOC_DIR + "\\")]),
        ("CURSOREN", [("CUROpeningsscherm", "hand.cur")]),
        ("ICONEN", [("ICClosed", "map_dicht.png"), ("ICOpen", "map_open.png")]),
        ("MDIForm", [("MDICaption", "VEM - Classificatie van opleidingen"),
                     ("MDIIcon", "vem.ico"),
                     ("MDISaveFileName", "VEM-selectie")]),
        ("OPENINGSSCHERM",
         [("OSCaption", "VEM - Openingsscherm"),
          ("OSIcon", "openingsscherm.ico"),
          ("OSPicture", "openingsscherm.png"),
          ("OSKoptekst", "Classificatie van opleidingen (VEM)"),
          ("OSOnderschrift", "Editie 2026/27")]
         + [("OSLblKop%d" % i, t) for i, t in
            enumerate(["Documenten", "Codelijsten", "Conversie", "Zoeken in de VEM"])]
         + [("OSLblItem%d" % i, t) for i, t in enumerate(item_texts)]
         + [("OSImgAandachtspunt", "bullet.png"),
            ("OSImgAandachtspunt_Rood", "bullet_rood.png"),
            ("OSImgAandachtspunt_Blauw", "bullet_blauw.png"),
            ("OSCheckBoxCaption", "Dit scherm bij het opstarten niet meer weergeven")]),
        ("BESTANDEN", [(k, DOCUMENTS[k]) for k in doc_keys[:12]]
         + [("FileNiveauSubniveau", DOCUMENTS["FileNiveauSubniveau"])]
         + [(k, DOCUMENTS[k]) for k in ("FileAfkortingen", "FileHelp")]
         + [(k, DOCUMENTS[k]) for k in ("FileTypeOpleiding", "FileISCEDVariabelen",
                                        "FileRecordindelingen", "FileToelichting")]
         + [(k, DATA_FILES[k]) for k in (
             "FileNiveauApplicatie", "FileSubNiveauApplicatie", "FileSectorApplicatie",
             "FileSubSectorApplicatie", "FileRubrieksGroepApplicatie",
             "FileRubriekApplicatie", "FileOpleidingenApplicatie")]
         + [("FileNiveauSubniveauApplicatie", DATA_FILES["FileNiveauSubniveauApplicatie"])]),
        ("ZOEKSCHERM", [("ZSCaption", "Zoeken in de VEM"),
                        ("ZSIcon", "zoeken.ico"),
                        ("ZSLblTitleTreeview", "Classificatie naar richting"),
                        ("ZSLblTitleListview", "Opleidingen"),
                        ("ZSTopnodeOmschrijving", "Sectoren"),
                        ("ZSListviewSortKey", "C1")]),
        ("INFOSCHERM",
         [("ISCaption", "Info over VEM"),
          ("ISPicture", "info.png"),
          ("ISLbl1", "Classificatie van opleidingen (VEM)"),
          ("ISLbl2", "Editie 2026/27"),
          ("ISLbl3", "Samengesteld door de afdeling Classificaties"),
          ("ISLbl5", "Vragen en opmerkingen:"),
          ("ISLbl6", "Helpdesk Classificaties"),
          ("ISLbl7", "Telefoon: 070 - 123 45 67"),
          ("ISLbl8", "E-mail: classificaties@voorbeeld.nl"),
          ("ISLbl4", "Versie 1.0"),
          ("ISLbl9", "Postbus 1234, 2500 AA Den Haag"),
          ("ISLblDisclaimer1", "Aan de inhoud van deze applicatie"),
          ("ISLblDisclaimer2", "kunnen geen rechten worden ontleend."),
          ("ISLblDisclaimer3", "Overname met bronvermelding toegestaan.")]),
        ("SAVESCHERM", [("SSCaption", "Selectie opslaan"), ("SSIcon", "opslaan.ico")]),
        ("ColumnHeaders", [("Col%d" % (i + 1), t) for i, t in enumerate(
            ["VEM-code", "Opl.nr", "Vnr", "Opleidingsnaam", "Hoofdnaam", "Opl+volgnr",
             "Richting+niveau"])]),
        ("HUIDIGESELECTIE",
         [("HSelFrameTekst", "Huidige selectie"),
          ("HSelNiveau", "Niveau:"),
          ("HSelSubNiveau0", "Alle subniveaus"),
          ("HSelSubNiveau1", "1 Eerste subniveau"),
          ("HSelSubNiveau2", "2 Tweede subniveau"),
          ("HSelSubNiveau3", "3 Derde subniveau"),
          ("HSelSector", "Sector:"),
          ("HSelSubSector", "Subsector:"),
          ("HSelRubrieksGroep", "Rubrieksgroep:"),
          ("HSelRubriek", "Rubriek:")]),
        ("LISTBOX", [("LBoxNiveau0", "Alle niveaus")]),
        ("CODELIJSTENSCHERM",
         [("CSCaption", "Codelijsten"), ("CSIcon", "codelijsten.ico")]
         + [("CSCmdCodeboeken%d" % i, t) for i, t in enumerate(
             ["Niveau", "Subniveau", "Sector", "Subsector", "Rubrieksgroep", "Rubriek",
              "ISCED-variabelen", "Type opleiding", "Sluiten"])]
         + [("CSFrameCodeboeken%d" % i, t) for i, t in enumerate(
             ["Niveaus", "Richtingen", "Conversie", "Overige codelijsten"])]),
        ("MSGBOXTEXT",
         [("AnnuleerOpslaan", "Het opslaan is geannuleerd; er is geen bestand geschreven."),
          ("FoutieveSelectie", "Deze selectie is niet mogelijk. Kies een niveau niet samen met "
           "zijn eigen subniveaus, en kies Alle niveaus alleen zonder andere niveaus."),
          ("GeenListItemsGevonden", "Er zijn geen opleidingen gevonden die aan de selectie voldoen."),
          ("FoutMDIInitialize1a", "Zonder dit bestand kan het programma niet werken."),
          ("FoutMDIInitialize1b", "Zonder deze bestanden kan het programma niet werken."),
          ("FoutMDIInitialize2", "Het programma wordt afgesloten."),
          ("FoutMDIInitialize3a", "Het volgende bestand is niet gevonden:"),
          ("FoutMDIInitialize3b", "De volgende bestanden zijn niet gevonden:"),
          # Follows the list of one missing document as well as of several.
          ("FoutMDIInitialize4", "Wat ontbreekt, kan niet worden geopend. "
           "Wilt u het programma toch starten?"),
          ("FoutFormMainActies", "Voor dit document is in VEM.ini geen bestandsnaam opgegeven.")]),
    ] + OPTION_SETTINGS


# Keys added after the published 131: the options at the end of the Extra menu.
OPTION_SETTINGS = [
    ("OPTIES",
     [("OptZoekenTijdensTypen", "Zoeken tijdens &typen"),
      ("OptAccentenNegeren", "Accenten &negeren"),
      ("OptOvereenkomstenMarkeren", "Overeenkomsten &markeren"),
      ("OptVensterOnthouden", "&Venster en zoekopdracht onthouden"),
      ("OptOpslaanUTF8", "Opslaan in &UTF-8"),
      ("OptCoderingOnbekend", "De codering van het bestand is niet vast te stellen: het bevat "
       "alleen ASCII-tekens. De regels zijn toegevoegd in UTF-8.")]),
]


def ini_text():
    lines = ["; Instellingen van het programma VEM", ""]
    for section, keys in settings():
        lines.append("[%s]" % section)
        lines.extend("%s=%s" % kv for kv in keys)
        lines.append("")
    return CRLF.join(lines)


# ---------------------------------------------------------------------------
# Tree and code lists
# ---------------------------------------------------------------------------


class Rubriek:
    def __init__(self, code, name, pairs):
        self.code = code
        self.name = name
        self.in_sentence = in_sentence(name)
        self.pairs = pairs


def parse_tree():
    """Returns the four code lists and the rubrieken with their admitted pairs."""
    lists = {1: [], 2: [], 3: [], 4: []}
    rubrieken = []
    for raw in TREE.strip("\n").split("\n"):
        depth = (len(raw) - len(raw.lstrip(" "))) // 2 + 1
        code, rest = raw.strip().split(" ", 1)
        tag = None
        if rest.endswith("]"):
            rest, tag = rest[:-1].split(" [")
        lists[depth].append((code, rest))
        if depth == 4:
            rubrieken.append(Rubriek(code, rest, admitted_pairs(code[:2], tag)))
    check_tree(lists)
    return lists, rubrieken


def sector_of(subsector):
    return "%02d" % (int(subsector) // 5 * 5)


def admitted_pairs(subsector, tag):
    """Level pairs of a rubriek: '-' none, two-digit pairs as listed, else kinds of study."""
    if tag == "-":
        return []
    if tag[0].isdigit():
        return tag.split()
    pairs = ["20"] if "m" in tag and sector_of(subsector) in VOCATIONAL_SECTORS else []
    for kind in tag:
        pairs.extend(KIND_PAIRS[kind])
    return pairs + ALWAYS_PAIRS


def check_tree(lists):
    sectors = {c for c, _ in lists[1]}
    subsectors = {c for c, _ in lists[2]}
    groups = {c for c, _ in lists[3]}
    for c in sectors:
        assert len(c) == 2 and int(c) % 5 == 0, c
    for c in subsectors:
        assert len(c) == 2 and sector_of(c) in sectors and c not in sectors, c
    for c in groups:
        assert len(c) == 3 and c[:2] in subsectors, c
    for c, _ in lists[4]:
        assert len(c) == 4 and c[:3] in groups, c


def code_list_text(entries):
    return "".join("%s %s%s" % (c, d, CRLF) for c, d in entries)


# ---------------------------------------------------------------------------
# Education file
# ---------------------------------------------------------------------------

HEADING = "VEMcod OplCod vn Opleidingsbenaming"
NAME_WIDTH = 94


def fit(text):
    """The text cut to the name width, at a word boundary when it is too long."""
    if len(text) <= NAME_WIDTH:
        return text
    return text[:NAME_WIDTH + 1].rsplit(" ", 1)[0].rstrip(" ,")


# Words that keep their capital inside a sentence.
PROPER_WORDS = {"Nederlands", "Nederlandse", "Engels", "Engelse", "Frans", "Franse", "Duits",
                "Duitse", "Europees", "Science"}


def in_sentence(text):
    """The text as it reads inside a sentence: ordinary capitalised words in lower case."""
    words = text.split(" ")
    return " ".join(w if w in PROPER_WORDS or not w[1:].islower() else w.lower() for w in words)


def with_spec(name, spec):
    if not spec:
        return name
    return "%s %s" % (name, spec) if spec.startswith("(") else "%s, %s" % (name, spec)


class NameBook:
    """Hands out main names: each (form, specialisation) of a rubriek and pair once, then
    numbered trajects of them."""

    def __init__(self, rng):
        self.rng = rng
        self.unused = {}
        self.repeats = collections.Counter()

    def choose(self, rubriek, pair):
        key = (rubriek.code, pair)
        if key not in self.unused:
            specs = [""] + SPECIALISATIONS[rubriek.code[:2]]
            self.unused[key] = [(i, s) for s in specs for i in range(len(LEVEL_FORMS[pair]))]
        unused = self.unused[key]
        if unused:
            plain = (0, "") in unused and self.rng.random() < PLAIN_SHARE
            choice = (0, "") if plain else self.rng.choice(unused)
            unused.remove(choice)
            return choice, ""
        choice = (self.rng.randrange(len(LEVEL_FORMS[pair])),
                  self.rng.choice(SPECIALISATIONS[rubriek.code[:2]]))
        self.repeats[key + choice] += 1
        return choice, ", traject %d" % (self.repeats[key + choice] + 1)


def education_names(book, rubriek, pair):
    """Main name and synonyms of one education."""
    forms = LEVEL_FORMS[pair]
    (first, spec), extra = book.choose(rubriek, pair)

    def form(i):
        return with_spec(forms[i].format(t=rubriek.name, tl=rubriek.in_sentence), spec) + extra

    main = fit(form(first))
    names = [form(i) for i in range(len(forms)) if i != first]
    names.append(with_spec(rubriek.in_sentence, spec) + extra + ", " + LEVEL_SHORT[pair])
    suffixes = SCHOOL_SUFFIXES if pair in SCHOOL_PAIRS else SYNONYM_SUFFIXES
    names.extend("%s %s" % (main, s) for s in suffixes)
    return main, [main] + [n for n in names if len(n) <= NAME_WIDTH]


def synonym_count(rng):
    return rng.choices([1, 2, 3, 4, 5, 6], weights=[10, 20, 25, 20, 15, 10])[0]


# Education numbers have six digits, from 100001 to 999999, and sequence numbers two, from
# 01 on: that many records at most.
NUMBER_BEFORE_FIRST, LAST_NUMBER = 100000, 999999
MAX_SYNONYMS = 99
MAX_EDUCATIONS = (LAST_NUMBER - NUMBER_BEFORE_FIRST) * MAX_SYNONYMS


def more_names(main, count):
    """Further synonyms of an education whose own names are too few."""
    for k in range(1, count + 1):
        suffix = ", variant %d" % k
        yield main[:NAME_WIDTH - len(suffix)].rstrip() + suffix


def education_lines(rng, rubrieken, total):
    """Yields the fixed-column records, `total` of them."""
    by_pair = {p: [r for r in rubrieken if p in r.pairs] for p in PAIR_WEIGHTS}
    pairs = list(PAIR_WEIGHTS)
    weights = [PAIR_WEIGHTS[p] for p in pairs]
    assert total <= MAX_EDUCATIONS
    number = NUMBER_BEFORE_FIRST
    book = NameBook(rng)
    written = 0
    index = 0
    while written < total:
        left = total - written
        numbers_left = LAST_NUMBER - number
        # Gaps between education numbers while the numbers last even at one record each;
        # then as many records per number as the numbers left call for.
        step_max = 3 if numbers_left >= 3 * left else 1
        least = -(-left // numbers_left)
        pair = pairs[index] if index < len(pairs) else rng.choices(pairs, weights)[0]
        rubriek = rng.choice(by_pair[pair])
        index += 1
        number += rng.randint(1, step_max)
        main, names = education_names(book, rubriek, pair)
        pairs_to_cover = max(0, len(pairs) - index)
        count = max(1, least, min(synonym_count(rng), left - pairs_to_cover, len(names)))
        count = min(count, left, MAX_SYNONYMS)
        if count > len(names):
            names += more_names(main, count - len(names))
        chosen = [names[0]] + rng.sample(names[1:], count - 1)
        code = pair + rubriek.code
        for volg, naam in enumerate(chosen, start=1):
            yield "%s %06d %02d %-94s%-94s" % (code, number, volg, naam, main)
        written += count


def write_education_file(path, rng, rubrieken, total):
    """Writes the heading and the records in blocks, so that large files need little memory."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        block = ["%-205s" % HEADING]
        for line in education_lines(rng, rubrieken, total):
            block.append(line)
            if len(block) == 20000:
                f.write((CRLF.join(block) + CRLF).encode(ENCODING))
                block = []
        f.write((CRLF.join(block) + CRLF).encode(ENCODING) if block else b"")


# ---------------------------------------------------------------------------
# Pictures: PNG, ICO and CUR written by hand
# ---------------------------------------------------------------------------


def png_bytes(pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib_bytes(pixels):
    """32-bit BGRA device-independent bitmap with AND mask, as icons hold it."""
    height, width = len(pixels), len(pixels[0])
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    color = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + color + bytes(mask)


def icon_file(pixels, cursor_hotspot=None):
    """ICO (type 1) or, with a hotspot, CUR (type 2) holding one bitmap."""
    height, width = len(pixels), len(pixels[0])
    data = dib_bytes(pixels)
    kind = 1 if cursor_hotspot is None else 2
    planes, bits = (1, 32) if cursor_hotspot is None else cursor_hotspot
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, planes, bits,
                        len(data), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + data


def canvas(width, height, color=(0, 0, 0, 0)):
    return [[color] * width for _ in range(height)]


def fill(pixels, x0, y0, x1, y1, color):
    for y in range(max(y0, 0), min(y1, len(pixels))):
        row = pixels[y]
        for x in range(max(x0, 0), min(x1, len(row))):
            row[x] = color


def disc(size, color, edge):
    pixels = canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= c - 0.6:
                pixels[y][x] = color
            elif d <= c + 0.4:
                pixels[y][x] = edge
    return pixels


def folder(open_):
    edge = (128, 96, 0, 255)
    p = canvas(16, 16)
    fill(p, 1, 3, 7, 5, edge)
    fill(p, 1, 4, 15, 14, edge)
    fill(p, 2, 5, 14, 13, (255, 214, 90, 255))
    if open_:
        fill(p, 3, 8, 16, 14, edge)
        fill(p, 4, 9, 15, 13, (255, 236, 150, 255))
    return p


def emblem(width, height, back, front):
    """Picture of a stack of books under a mortarboard on a vertical gradient."""
    p = canvas(width, height)
    for y in range(height):
        t = y / (height - 1)
        shade = tuple(int(back[i] * (1 - 0.45 * t)) for i in range(3)) + (255,)
        fill(p, 0, y, width, y + 1, shade)
    white = (255, 255, 255, 255)
    for k, color in enumerate([front, white, front]):
        top = height - 14 - k * 11
        fill(p, 8 + k * 3, top, width - 8 - k * 3, top + 9, color)
        fill(p, 10 + k * 3, top + 2, width - 10 - k * 3, top + 3, (200, 200, 200, 255))
    cap_y = height - 55
    for i in range(9):
        fill(p, width // 2 - 4 - 2 * i, cap_y + i, width // 2 + 4 + 2 * i, cap_y + i + 1, (20, 20, 20, 255))
    fill(p, width // 2 - 12, cap_y + 9, width // 2 + 12, cap_y + 15, (20, 20, 20, 255))
    fill(p, width // 2 + 18, cap_y + 8, width // 2 + 19, cap_y + 20, (230, 190, 40, 255))
    return p


def letter_icon(back):
    p = canvas(32, 32)
    fill(p, 2, 2, 30, 30, back)
    fill(p, 3, 1, 29, 31, back)
    fill(p, 1, 3, 31, 29, back)
    white = (255, 255, 255, 255)
    for y in range(7, 26):
        off = (y - 7) * 7 // 18
        fill(p, 7 + off, y, 11 + off, y + 1, white)
        fill(p, 21 - off, y, 25 - off, y + 1, white)
    return p


def hand_cursor():
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    p = canvas(32, 32)
    parts = [(5, 0, 10, 14), (9, 6, 14, 14), (13, 7, 18, 14), (17, 8, 22, 15),
             (2, 11, 6, 18), (4, 13, 22, 24), (7, 24, 20, 27)]
    for x0, y0, x1, y1 in parts:
        fill(p, x0, y0, x1, y1, black)
    for x0, y0, x1, y1 in parts:
        fill(p, x0 + 1, y0 + 1, x1 - 1, y1 - 1, white)
    return p


ICON_COLORS = {
    "openingsscherm.ico": (0, 120, 80, 255),
    "zoeken.ico": (170, 60, 0, 255),
    "opslaan.ico": (90, 40, 140, 255),
    "codelijsten.ico": (0, 110, 130, 255),
}


PROGRAM_ICON_SVG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging",
                                "nl.vem.VEM.svg")


def png_pixels(data):
    """Rows of (r, g, b, a) from an 8-bit RGBA, non-interlaced PNG (as rsvg-convert writes)."""
    pos, chunks = 8, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks[kind] = chunks.get(kind, b"") + data[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, color = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if (depth, color) != (8, 6):
        raise SystemExit("program icon: expected an 8-bit RGBA PNG")
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def program_icon():
    """The program's own icon (packaging/nl.vem.VEM.svg) at 32 px, as the frame's icon file."""
    try:
        png = subprocess.run(["rsvg-convert", "--width", "32", "--height", "32", PROGRAM_ICON_SVG],
                             check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        raise SystemExit("rendering the program icon needs rsvg-convert (librsvg2-bin): %s" % e)
    return icon_file(png_pixels(png))


def picture_bytes(name, kind):
    if name == "vem.ico":
        return program_icon()
    if kind == "icon":
        return icon_file(letter_icon(ICON_COLORS[name]))
    if kind == "cursor":
        return icon_file(hand_cursor(), cursor_hotspot=(6, 1))
    if kind == "folder_closed":
        return png_bytes(folder(False))
    if kind == "folder_open":
        return png_bytes(folder(True))
    if kind == "opening":
        return png_bytes(emblem(67, 77, (40, 110, 190), (200, 60, 40, 255)))
    if kind == "info":
        return png_bytes(emblem(67, 77, (60, 140, 90), (40, 70, 160, 255)))
    colors = {"bullet.png": ((90, 90, 90, 255), (20, 20, 20, 255)),
              "bullet_rood.png": ((220, 30, 30, 255), (120, 0, 0, 255)),
              "bullet_blauw.png": ((30, 90, 230, 255), (0, 30, 130, 255))}
    return png_bytes(disc(8, *colors[name]))


# ---------------------------------------------------------------------------
# Documents
# ---------------------------------------------------------------------------

FIXED_TIME = (2026, 9, 1, 12, 0, 0)


def csv_text(header, rows):
    return CRLF.join(";".join(r) for r in [header] + rows) + CRLF


def pdf_escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def pdf_bytes(pages):
    """A PDF with one page per list of lines, Helvetica, WinAnsi text."""
    objects = []
    n_pages = len(pages)
    kids = " ".join("%d 0 R" % (4 + 2 * i) for i in range(n_pages))
    objects.append(b"<< /Type /Catalog /Pages 2 0 R >>")
    objects.append(("<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, n_pages)).encode())
    objects.append(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                   b"/Encoding /WinAnsiEncoding >>")
    for i, lines in enumerate(pages):
        ops = ["BT", "/F1 12 Tf", "14 TL", "56 790 Td"]
        for j, line in enumerate(lines):
            size = 16 if j == 0 else 11
            ops.append("/F1 %d Tf (%s) Tj T*" % (size, pdf_escape(line)))
        ops.append("ET")
        stream = "\n".join(ops).encode(ENCODING)
        objects.append(("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                        "/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>"
                        % (5 + 2 * i)).encode())
        objects.append(b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream")
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for n, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % n + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += (b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n"
            % (len(objects) + 1, xref))
    return bytes(out)


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def docx_bytes(paragraphs):
    content_types = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/word/document.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
        '</Types>')
    rels = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
        'relationships/officeDocument" Target="word/document.xml"/>'
        '</Relationships>')
    body = "".join(
        '<w:p>%s<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r></w:p>'
        % ('<w:pPr><w:jc w:val="center"/></w:pPr>' if i == 0 else "",
           '<w:rPr><w:b/><w:sz w:val="32"/></w:rPr>' if i == 0 else "",
           xml_escape(p))
        for i, p in enumerate(paragraphs))
    document = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
        '<w:body>%s<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>'
        % body)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, text in (("[Content_Types].xml", content_types), ("_rels/.rels", rels),
                           ("word/document.xml", document)):
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0
            info.external_attr = 0
            z.writestr(info, text.encode("utf-8"))
    return out.getvalue()


PUBLICATION = [
    "Classificatie van opleidingen (VEM), editie 2026/27",
    "De VEM deelt elke opleiding in naar niveau, subniveau en richting.",
    "De VEM-code telt zes posities: positie 1 is het niveau, positie 2 het subniveau,",
    "posities 3 en 4 zijn de subsector, 3 tot en met 5 de rubrieksgroep en 3 tot en met 6",
    "de rubriek.",
    "De sector volgt uit de subsector: het nummer van de subsector naar beneden",
    "afgerond op een veelvoud van vijf.",
    "Elke opleiding heeft een opleidingsnummer van zes cijfers en een of meer namen",
    "(synoniemen), onderscheiden door een volgnummer van twee cijfers.",
    "Deze editie bevat geïntegreerde en financiële opleidingen, patiëntenzorg en cliëntbegeleiding.",
]

ABBREVIATIONS = [
    ("Ad", "Associate degree"), ("bbl", "beroepsbegeleidende leerweg"),
    ("bol", "beroepsopleidende leerweg"), ("havo", "hoger algemeen voortgezet onderwijs"),
    ("hbo", "hoger beroepsonderwijs"), ("ISCED", "International Standard Classification of Education"),
    ("IG", "individuele gezondheidszorg"), ("mbo", "middelbaar beroepsonderwijs"),
    ("MKB", "midden- en kleinbedrijf"), ("NT2", "Nederlands als tweede taal"),
    ("pabo", "pedagogische academie basisonderwijs"), ("vavo", "voortgezet algemeen volwassenenonderwijs"),
    ("vmbo", "voorbereidend middelbaar beroepsonderwijs"), ("vwo", "voorbereidend wetenschappelijk onderwijs"),
    ("wo", "wetenschappelijk onderwijs"),
]

ISCED_OF_PAIR = {"10": "1", "20": "2", "31": "3", "32": "3", "33": "4", "41": "5", "42": "6",
                 "43": "7", "51": "6", "52": "7", "53": "8", "60": "3", "70": "9", "90": "9"}

HELP_HTML = """<!DOCTYPE html>
<html lang="nl">
<head><meta charset="windows-1252"><title>Help bij VEM</title></head>
<body>
<h1>Help bij VEM</h1>
<p>Het programma toont de classificatie van opleidingen als een boom van richtingen.</p>
<h2>Zoeken</h2>
<ul>
<li>Kies links een niveau of een of meer subniveaus; de boom toont dan alleen de richtingen met opleidingen van die niveaus.</li>
<li>Klik op een sector, subsector, rubrieksgroep of rubriek om de opleidingen daaronder te zien.</li>
<li>Typ woorden, een VEM-code of een opleidingsnummer in het filtervak en druk op Enter. Alle woorden moeten voorkomen.</li>
<li>Klik op een kolomkop om op die kolom te sorteren.</li>
</ul>
<h2>Zoeken op gelijkenis</h2>
<ul>
<li>Zet in het menu Extra &quot;Zoeken op gelijkenis&quot; aan. Enter in het filtervak toont dan de opleidingen die het best passen bij wat u typt, de beste eerst, ook bij een typfout, een meervoud of een woord te veel. De namen van een opleiding staan bij elkaar.</li>
<li>Met &quot;Overeenkomsten markeren&quot; ziet u wat er overeenkwam. Een klik op een kolomkop sorteert de lijst; Enter zet de volgorde op gelijkenis terug.</li>
<li>Vindt een zoekopdracht niets, dan stelt de statusbalk &quot;Bedoelde u: ...?&quot; voor. Klik erop of druk op Alt+B om daarmee te zoeken.</li>
</ul>
<h2>Conversies</h2>
<ul>
<li>Zet in het menu Extra &quot;Conversies tonen&quot; aan. Klikt u dan op één opleiding, dan toont de statusbalk rechts haar ISCED-niveau, het aggregaat van haar sector en, als haar veldcode sinds de vorige editie is gewijzigd, &quot;gewijzigd, was&quot; met de oude code en de toelichting. Bij meer of geen geselecteerde opleidingen staat er niets.</li>
<li>Typt u met deze optie een oude veldcode uit de wijzigingen in het filtervak (bijvoorbeeld 3381), dan toont de lijst ook de opleidingen onder de nieuwe code, en de statusbalk zegt &quot;3381 is nu 3811&quot;.</li>
<li>Ontbreekt een conversietabel of is het geen tekstbestand met puntkomma's, dan blijft dat deel weg.</li>
</ul>
<h2>Vergelijken met een andere editie</h2>
<ul>
<li>Kies in het menu Extra &quot;Vergelijken met een andere editie...&quot; en kies de programmamap van de andere (meestal de vorige) editie. Een eigen venster toont per opleidingsnummer en volgnummer wat is toegevoegd, verwijderd, hernoemd (naam of hoofdnaam) of hergecodeerd (VEM-code), met de oude en de nieuwe gegevens.</li>
<li>Kies een soort om alleen die verschillen te zien, klik op een kolomkop om te sorteren en sla de getoonde lijst op als .csv of .tsv.</li>
</ul>
<h2>Antwoorden coderen</h2>
<ul>
<li>Kies in het menu Extra &quot;Antwoorden coderen...&quot; (Ctrl+K). Open een tekstbestand met een antwoord per regel (Ctrl+O) of plak regels (Ctrl+V). Elke regel wordt als UTF-8 gelezen als hij dat is, anders als Windows-1252; UTF-16 herkent VEM aan zijn kenmerk. Een pdf, afbeelding of ander bestand zonder tekst wordt geweigerd. Van een .csv- of .tsv-bestand wordt de tweede kolom gecodeerd; een veld tussen aanhalingstekens mag scheidingstekens, aanhalingstekens en regeleinden bevatten. De statusregel zegt of de eerste regel als kopregel is genomen.</li>
<li>Met Bestand &gt; Antwoordenboek... kiest of maakt u een antwoordenboek: wat coders eerder kozen. Een antwoord dat in het boek staat, krijgt de opleiding uit het boek (score 100, automatisch; staan er twee opleidingsnummers bij, dan controleren). Bij elk opslaan komen de nieuwe gekozen regels in het boek. Met vem-zoek --leer neemt u een opgeslagen resultaat op in het boek, en vem-zoek --kwaliteit meet per drempel hoeveel er automatisch wordt gecodeerd (codeergraad) en hoeveel daarvan juist is (precisie).</li>
<li>Antwoorden met een score vanaf de drempel die duidelijk voor liggen op de volgende kandidaat worden automatisch gecodeerd; de rest krijgt de status controleren. Het coderen loopt op de achtergrond; Annuleren (Esc) breekt het af.</li>
<li>Rechts staan de kandidaten van de huidige regel. Enter of 1 tot 9 kiest een kandidaat, 0 betekent geen opleiding; daarna gaat u vanzelf naar de volgende te controleren regel (F3). Past geen kandidaat, zoek dan in het zoekvak onder de kandidaten (Ctrl+F).</li>
<li>Sla het resultaat op als .csv of .tsv (Ctrl+S), in de codering die u voor Opslaan koos. Open het later weer om verder te gaan: uw keuzes blijven bewaard.</li>
<li>Met Coderen &gt; Steekproef controleren... controleert u 50 willekeurige automatisch gecodeerde regels (het zaad staat in de statusregel): Enter bevestigt, een andere kandidaat of 0 verbetert. Daarna ziet u de precisie met haar 95 %-interval en hoeveel controles er nog nodig zijn voor &#177;2 %.</li>
</ul>
<h2>Opslaan</h2>
<p>Via het menu Opslaan schrijft u de getoonde of de geselecteerde opleidingen naar een tekstbestand (.txt) of een CSV-bestand (.csv).</p>
<p>Vragen? Neem contact op met de helpdesk classificaties.</p>
</body>
</html>
"""


def documents(lists, rubrieken):
    """The document files as {name: bytes}."""
    def enc(text):
        return text.encode(ENCODING)

    code_lists = {
        "FileNiveau": NIVEAUS, "FileSubNiveau": SUBNIVEAUS, "FileSector": lists[1],
        "FileSubSector": lists[2], "FileRubrieksGroep": lists[3], "FileRubriek": lists[4],
    }
    docs = {}
    for key, entries in code_lists.items():
        docs[DOCUMENTS[key]] = enc(csv_text(["Code", "Omschrijving"], [list(e) for e in entries]))
    names = {c: d for depth in lists for c, d in lists[depth]}
    schema = [[sector_of(r.code[:2]), names[sector_of(r.code[:2])], r.code[:2], names[r.code[:2]],
               r.code[:3], names[r.code[:3]], r.code, r.name] for r in rubrieken]
    docs[DOCUMENTS["FileClassificatieSchema"]] = enc(csv_text(
        ["Sector", "Omschrijving", "Subsector", "Omschrijving", "Rubrieksgroep", "Omschrijving",
         "Rubriek", "Omschrijving"], schema))
    docs[DOCUMENTS["FileNiveauSubniveau"]] = enc(csv_text(
        ["Code", "Omschrijving"], [list(e) for e in LEVEL_ENTRIES]))
    docs[DOCUMENTS["FileAggregatieschema"]] = enc(csv_text(
        ["Sector", "Omschrijving", "Aggregaat"],
        [[c, d, "Techniek" if c in ("35", "40") else "Zorg en welzijn" if c == "45"
          else "Economie" if c == "25" else "Overig"] for c, d in lists[1]]))
    docs[DOCUMENTS["FileISCED"]] = enc(csv_text(
        ["Niveau+subniveau", "Omschrijving", "ISCED-niveau"],
        [[p, LEVEL_SHORT[p], ISCED_OF_PAIR[p]] for p in PAIR_WEIGHTS]))
    docs[DOCUMENTS["FileISCEDVariabelen"]] = enc(csv_text(
        ["Variabele", "Omschrijving"],
        [["ISCED_NIV", "ISCED-niveau (0-9)"], ["ISCED_RICHT", "ISCED-richting (4 cijfers)"],
         ["ISCED_OR", "Oriëntatie: algemeen of beroepsgericht"]]))
    docs[DOCUMENTS["FileTypeOpleiding"]] = enc(csv_text(
        ["Code", "Type opleiding"],
        [["1", "Voltijd"], ["2", "Deeltijd"], ["3", "Duaal"], ["4", "Cursus of training"],
         ["9", "Onbekend"]]))
    docs[DOCUMENTS["FileWijzigingen"]] = enc(csv_text(
        ["Oude code", "Nieuwe code", "Toelichting"],
        [["3381", "3811", "Bouwkunde ondergebracht bij rubrieksgroep 381"],
         ["4623", "4612", "Verzorgende IG samengevoegd"],
         ["2723", "2721", "Financiële dienstverlening samengevoegd"]]))
    docs[DOCUMENTS["FileAfkortingen"]] = enc(
        "Afkortingen in de VEM" + CRLF + CRLF
        + "".join("%-8s %s%s" % (a, t, CRLF) for a, t in ABBREVIATIONS))
    docs[DOCUMENTS["FileHelp"]] = enc(HELP_HTML.replace("\n", CRLF))
    docs[DOCUMENTS["FileRecordindelingen"]] = enc(CRLF.join([
        "Recordindeling van het opleidingenbestand", "",
        "Posities  Lengte  Veld",
        "  1-  6       6   VEM-code (niveau, subniveau, rubriek)",
        "  8- 13       6   Opleidingsnummer",
        " 15- 16       2   Volgnummer",
        " 18-111      94   Naam van de opleiding",
        "112-205      94   Hoofdnaam van de opleiding", ""]))
    docs[DOCUMENTS["FileToelichting"]] = enc(CRLF.join([
        "Toelichting bij de applicatie VEM", "",
        "Met deze applicatie zoekt u opleidingen op in de classificatie VEM.",
        "Het openingsscherm geeft toegang tot de publicatie, de codelijsten en de conversietabellen.",
        "Het zoekvenster toont de richtingen als boom; kies een niveau om te beginnen.",
        "Deze toelichting hoort bij editie 2026/27.", ""]))
    docs[DOCUMENTS["FilePublicatiePDF"]] = pdf_bytes(
        [PUBLICATION, ["Niveaus en subniveaus"] + ["%s  %s" % e for e in LEVEL_ENTRIES]])
    docs[DOCUMENTS["FilePublicatieWord"]] = docx_bytes(
        PUBLICATION + ["%s  %s" % e for e in LEVEL_ENTRIES])
    return docs


# ---------------------------------------------------------------------------
# Writing the folder
# ---------------------------------------------------------------------------


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def generate(out, educations, seed):
    rng = random.Random(seed)
    lists, rubrieken = parse_tree()
    prog = os.path.join(out, PROG_DIR)
    docs = os.path.join(out, DOC_DIR)
    write(os.path.join(out, "VEM.ini"), ini_text().encode(ENCODING))
    data = {
        "FileNiveauApplicatie": code_list_text(NIVEAUS),
        "FileSubNiveauApplicatie": code_list_text(SUBNIVEAUS),
        "FileSectorApplicatie": code_list_text(lists[1]),
        "FileSubSectorApplicatie": code_list_text(lists[2]),
        "FileRubrieksGroepApplicatie": code_list_text(lists[3]),
        "FileRubriekApplicatie": code_list_text(lists[4]),
        "FileNiveauSubniveauApplicatie": code_list_text(LEVEL_ENTRIES),
    }
    for key, text in data.items():
        write(os.path.join(prog, DATA_FILES[key]), text.encode(ENCODING))
    write_education_file(os.path.join(prog, DATA_FILES["FileOpleidingenApplicatie"]),
                         rng, rubrieken, educations)
    for name, kind in PICTURES.items():
        write(os.path.join(prog, name), picture_bytes(name, kind))
    for name, body in documents(lists, rubrieken).items():
        write(os.path.join(docs, name), body)


# ---------------------------------------------------------------------------
# The next edition of a generated folder
# ---------------------------------------------------------------------------

CHANGE_KINDS = ("toegevoegd", "verwijderd", "hernoemd", "hergecodeerd")
NAME_START, NAME_END, MAIN_END = 17, 17 + NAME_WIDTH, 17 + 2 * NAME_WIDTH


def record_key(line):
    """Education number and sequence number of a record."""
    return line[7:13], line[14:16]


def renamed(line):
    """The record with another name: its name ends in "(herzien)"."""
    name = line[NAME_START:NAME_END].rstrip()
    new = name[:NAME_WIDTH - len(" (herzien)")].rstrip() + " (herzien)"
    if new == name:
        new = name[:NAME_WIDTH - len(" (herzien 2)")].rstrip() + " (herzien 2)"
    return line[:NAME_START] + "%-94s" % new + line[NAME_END:]


def free_numbers(used, count):
    """count education numbers that no record has, after the highest used one where they fit."""
    start = max(used) + 1 if used else NUMBER_BEFORE_FIRST + 1
    candidates = range(start, LAST_NUMBER + 1) if start + count - 1 <= LAST_NUMBER \
        else range(NUMBER_BEFORE_FIRST + 1, LAST_NUMBER + 1)
    free = list(itertools.islice((n for n in candidates if n not in used), count))
    if len(free) < count:
        raise SystemExit("no %d free education numbers left" % count)
    return free


def next_edition(source, out, changes, seed):
    """Copies the generated program folder `source` to `out` with `changes` records of each
    kind changed: added (new education numbers), removed, renamed (the name), recoded (the
    VEM code of another record). Returns the changed records as (kind, number, sequence)."""
    path = os.path.join(source, PROG_DIR, DATA_FILES["FileOpleidingenApplicatie"])
    with open(path, "rb") as f:
        lines = f.read().decode(ENCODING).split(CRLF)
    if lines and lines[-1] == "":
        lines.pop()
    heading = [l for l in lines[:1] if l.startswith("VEM")]
    records = lines[len(heading):]
    if 3 * changes > len(records):
        raise SystemExit("%s has %d records: too few for %d changes of each kind"
                         % (source, len(records), changes))
    rng = random.Random(seed)
    # Removed are last names of their educations, so that the sequence numbers of every
    # education still run from 01 without a gap.
    last = [i for i in range(len(records))
            if i + 1 == len(records) or records[i + 1][7:13] != records[i][7:13]]
    if changes > len(last):
        raise SystemExit("%s has %d educations: too few to remove %d names" % (source, len(last), changes))
    removed = set(rng.sample(last, changes))
    others = rng.sample([i for i in range(len(records)) if i not in removed], 2 * changes)
    codes = sorted({r[:6] for r in records})
    if changes and len(codes) < 2:
        raise SystemExit("%s has one VEM code only: nothing to recode to" % source)
    log = []
    for i in others[:changes]:
        records[i] = renamed(records[i])
        log.append(("hernoemd",) + record_key(records[i]))
    for i in others[changes:]:
        code = records[i][:6]
        records[i] = rng.choice([c for c in codes if c != code]) + records[i][6:]
        log.append(("hergecodeerd",) + record_key(records[i]))
    log.extend(("verwijderd",) + record_key(records[i]) for i in removed)
    kept = [r for i, r in enumerate(records) if i not in removed]
    used = {int(r[7:13]) for r in records}
    for k, number in enumerate(free_numbers(used, changes), start=1):
        model = rng.choice(kept)
        name = "Nieuwe opleiding %d" % k
        kept.append("%s %06d 01 %-94s%-94s" % (model[:6], number, name, name))
        log.append(("toegevoegd", "%06d" % number, "01"))
    shutil.copytree(source, out, dirs_exist_ok=True)
    write(os.path.join(out, PROG_DIR, DATA_FILES["FileOpleidingenApplicatie"]),
          (CRLF.join(heading + kept) + CRLF).encode(ENCODING))
    return sorted(log, key=lambda c: (c[1], c[2], CHANGE_KINDS.index(c[0])))


def main():
    parser = argparse.ArgumentParser(description="Write a VEM program folder.")
    parser.add_argument("--out", required=True, help="folder to write into")
    parser.add_argument("--educations", type=int, default=14000,
                        help="number of education records (synonyms), from %d to %s "
                             "(six-digit education numbers with up to %d names each), default 14000"
                             % (len(PAIR_WEIGHTS), format(MAX_EDUCATIONS, ","), MAX_SYNONYMS))
    parser.add_argument("--seed", type=int, default=1, help="random seed, default 1")
    parser.add_argument("--next-edition-of", metavar="DIR",
                        help="write the next edition of the generated folder DIR instead: a copy with "
                             "--changes records of each kind changed, listed on standard output")
    parser.add_argument("--changes", type=int, default=10,
                        help="with --next-edition-of: records added, removed, renamed and recoded, "
                             "each, default 10")
    args = parser.parse_args()
    if args.next_edition_of:
        if args.changes < 0:
            parser.error("--changes must be 0 or more")
        if os.path.abspath(args.next_edition_of) == os.path.abspath(args.out):
            parser.error("--out must be another folder than --next-edition-of")
        for kind, number, sequence in next_edition(args.next_edition_of, args.out, args.changes, args.seed):
            print("%s\t%s\t%s" % (kind, number, sequence))
        return
    # Checked before anything is written, so that a refused size leaves no partial folder.
    if not len(PAIR_WEIGHTS) <= args.educations <= MAX_EDUCATIONS:
        parser.error("--educations must be from %d to %s" % (len(PAIR_WEIGHTS), format(MAX_EDUCATIONS, ",")))
    generate(args.out, args.educations, args.seed)


if __name__ == "__main__":
    main()
