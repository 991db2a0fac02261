#!/usr/bin/env python3
"""The look-up service under load, on the loopback only: type-ahead prefixes as people type
them, sent by wrk to 1, 2 and 4 vem-dienst processes behind HAProxy, beside nginx serving a
static JSON answer of the same size in the same run; a process killed with SIGKILL under
load; 10,000 idle connections; start until ready and memory. Prints each goal met or the
figure reached. Not part of the test command.

    python3 bench/service_bench.py [--seconden 4] [--grootte sample,1000000]

Needs wrk, haproxy and nginx (scripts/setup.sh) and a build (build/bin/vem-dienst); the
program folder of 1,000,000 educations is generated into build/benchdata as scripts/bench.sh
does."""

import argparse
import json
import os
import pathlib
import random
import resource
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

ROOT = pathlib.Path(__file__).resolve().parent.parent
LOOPBACK = '127.0.0.1'
CPUS = os.cpu_count() or 1


def cpus(first, count):
    """A taskset list of `count` processors from `first`, wrapped to what the machine has."""
    return ','.join(str((first + i) % CPUS) for i in range(count))


def free_port():
    with socket.socket() as s:
        s.bind((LOOPBACK, 0))
        return s.getsockname()[1]


def wait_for(condition, within=60.0):
    deadline = time.monotonic() + within
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.005)
    return False


def get(port, path, timeout=5):
    try:
        with urllib.request.urlopen(f'http://{LOOPBACK}:{port}{path}', timeout=timeout) as response:
            return response.status, response.read()
    except OSError:
        return 0, b''


def rss_kb(pid, field='VmRSS'):
    for line in open(f'/proc/{pid}/status'):
        if line.startswith(field + ':'):
            return int(line.split()[1])
    return 0


class Processes:
    """Everything the bench starts, stopped at the end whatever happens."""

    def __init__(self):
        self.started = []

    def start(self, command, **options):
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        self.started.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def stop_all(self):
        for process in reversed(self.started):
            self.stop(process)
        self.started = []


def start_service(run, dienst, folder, processor, extra=()):
    port = free_port()
    begin = time.monotonic()
    process = run.start(['taskset', '-c', processor, dienst, '--map', str(folder), '--adres', f'{LOOPBACK}:{port}',
                         '--draden', '1', *extra])
    if not wait_for(lambda: get(port, '/readyz')[0] == 200):
        sys.exit(f'service_bench: vem-dienst on {folder} did not become ready')
    return process, port, time.monotonic() - begin


def typed_prefixes(folder, count=20000):
    """Request paths of suggestions for what people type: each name's beginning, growing
    one letter at a time from three letters, names in a random order."""
    names = []
    with open(folder / 'Programma' / 'opleidingen.txt', encoding='cp1252', errors='replace') as educations:
        next(educations)
        for line in educations:
            names.append(line[17:].strip().lower())
    rng = random.Random(1)
    paths = []
    while len(paths) < count:
        name = rng.choice(names)[:24]
        for end in range(3, len(name) + 1):
            if name[end - 1] != ' ':
                paths.append('/v1/suggesties?max=10&q=' + urllib.parse.quote(name[:end]))
    return paths[:count]


def wrk(port, prefixes, seconds, connections, threads, processor, delay_ms=0.0, path=None):
    """wrk's figures as a dict: requests, seconds, p50_ms, p99_ms and the errors."""
    env = dict(os.environ, VEM_PREFIXES=str(prefixes), VEM_DELAY_MS=f'{delay_ms:.3f}')
    url = f'http://{LOOPBACK}:{port}{path or "/"}'
    command = ['taskset', '-c', processor, 'wrk', f'-t{threads}', f'-c{connections}', f'-d{seconds}s', '--timeout', '5s']
    if path is None:
        command += ['-s', str(ROOT / 'bench' / 'service_bench.lua')]
    output = subprocess.run(command + [url], env=env, capture_output=True, text=True, timeout=seconds + 60).stdout
    figures = next((json.loads(line) for line in output.splitlines() if line.startswith('{')), None)
    if figures is None:  # the static file: wrk's own summary
        figures = plain_wrk_figures(output)
    figures['rate'] = figures['requests'] / figures['seconds']
    figures['errors'] = sum(figures.get(k, 0) for k in ('connect', 'read', 'write', 'status', 'timeout'))
    return figures


def plain_wrk_figures(output):
    requests = int(next(l for l in output.splitlines() if 'requests in' in l).split()[0])
    seconds = float(next(l for l in output.splitlines() if 'requests in' in l).split('in ')[1].split('s,')[0])
    return {'requests': requests, 'seconds': seconds}


def static_with_lua(port, seconds, connections, threads, processor, prefixes_file):
    """nginx's static answer through the same wrk script (every path gives the same file)."""
    return wrk(port, prefixes_file, seconds, connections, threads, processor)


def start_nginx(run, work, body, processor):
    port = free_port()
    work.chmod(0o755)  # nginx's worker runs as another user
    (work / 'www').mkdir(exist_ok=True)
    (work / 'www' / 'antwoord.json').write_bytes(body)
    config = work / 'nginx.conf'
    config.write_text(f"""
worker_processes 1;
daemon off;
pid {work}/nginx.pid;
error_log {work}/nginx-error.log;
events {{ worker_connections 4096; }}
http {{
    access_log off;
    keepalive_requests 1000000;
    client_body_temp_path {work}/nginx-body;
    proxy_temp_path {work}/nginx-proxy;
    fastcgi_temp_path {work}/nginx-fastcgi;
    uwsgi_temp_path {work}/nginx-uwsgi;
    scgi_temp_path {work}/nginx-scgi;
    server {{
        listen {LOOPBACK}:{port};
        default_type application/json;
        location / {{ root {work}/www; try_files /antwoord.json =404; }}
    }}
}}
""")
    run.start(['taskset', '-c', processor, 'nginx', '-c', str(config), '-p', str(work)])
    if not wait_for(lambda: get(port, '/')[0] == 200, 10):
        sys.exit('service_bench: nginx did not start: ' + (work / 'nginx-error.log').read_text())
    return port


def start_haproxy(run, work, backends, processor, threads):
    port = free_port()
    servers = '\n'.join(f'    server d{i} {LOOPBACK}:{p} check inter 1s fall 3 rise 2 maxconn 32 observe layer4 error-limit 5 on-error mark-down'
                        for i, p in enumerate(backends))
    config = work / f'haproxy-{len(backends)}.cfg'
    # As deploy/haproxy/haproxy.cfg, over plain HTTP and without the rate limit: what is
    # measured is the service behind it.
    config.write_text(f"""
global
    maxconn 4000
    nbthread {threads}
defaults
    mode http
    timeout connect 2s
    timeout client 15s
    timeout server 10s
    timeout queue 5s
    timeout check 2s
    retries 2
    option redispatch 1
    retry-on conn-failure empty-response response-timeout
frontend vem
    bind {LOOPBACK}:{port}
    default_backend vem_dienst
backend vem_dienst
    balance leastconn
    option httpchk GET /readyz
    http-check expect status 200
{servers}
""")
    run.start(['taskset', '-c', processor, 'haproxy', '-db', '-f', str(config)])
    if not wait_for(lambda: get(port, '/readyz')[0] == 200, 10):
        sys.exit('service_bench: haproxy did not start')
    return port


def idle_connections(run, dienst, folder, prefixes, seconds, count=10000):
    """Memory with `count` idle connections open, and the answers to other clients meanwhile."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 1000), hard))
    process, port, _ = start_service(run, dienst, folder, cpus(0, 1),
                                     ['--verbindingen', str(count + 100), '--stil', '120'])
    before = rss_kb(process.pid)
    held = []
    try:
        for _ in range(count):
            held.append(socket.create_connection((LOOPBACK, port), timeout=5))
        wait_for(lambda: b'vem_dienst_verbindingen ' + str(count + 1).encode() in get(port, '/metrics')[1], 10)
        during = rss_kb(process.pid)
        others = wrk(port, prefixes, seconds, 8, 2, cpus(8, 2))
    finally:
        for s in held:
            s.close()
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    run.stop(process)
    return {'held': len(held), 'rss_before_kb': before, 'rss_during_kb': during,
            'per_connection_bytes': (during - before) * 1024 / max(1, len(held)), 'others': others}


def kill_under_load(run, dienst, folder, work, prefixes, seconds, rate):
    """Two processes behind HAProxy at 80 % of their rate; one is killed with SIGKILL."""
    backends = [start_service(run, dienst, folder, cpus(i, 1)) for i in range(2)]
    port = start_haproxy(run, work, [p for _, p, _ in backends], cpus(4, 4), 4)
    connections = 64
    delay = connections * 1000 / (0.8 * rate)
    env = dict(os.environ, VEM_PREFIXES=str(prefixes), VEM_DELAY_MS=f'{delay:.3f}')
    load = subprocess.Popen(['taskset', '-c', cpus(8, 4), 'wrk', '-t4', f'-c{connections}', f'-d{seconds}s',
                             '--timeout', '5s', '-s', str(ROOT / 'bench' / 'service_bench.lua'),
                             f'http://{LOOPBACK}:{port}/'], env=env, stdout=subprocess.PIPE, text=True)
    time.sleep(seconds / 3)
    os.kill(backends[0][0].pid, signal.SIGKILL)
    output = load.communicate(timeout=seconds + 60)[0]
    figures = json.loads(next(l for l in output.splitlines() if l.startswith('{')))
    run.stop_all()
    return figures


def measure(dienst, folder, seconds, work):
    run = Processes()
    try:
        prefixes = work / 'prefixes.txt'
        prefixes.write_text('\n'.join(typed_prefixes(folder)) + '\n')
        report = {'load': [os.getloadavg()[0]]}
        # Start until ready, and memory, of one process.
        process, port, ready = start_service(run, dienst, folder, cpus(0, 1))
        report['ready_s'] = ready
        report['education_file_kb'] = (folder / 'Programma' / 'opleidingen.txt').stat().st_size / 1024
        report['rss_ready_kb'] = rss_kb(process.pid)
        # One process with one thread beside nginx with one worker, on the same processor.
        sizes = [len(get(port, p)[1]) for p in prefixes.read_text().split()[:300:3]]
        body_size = int(statistics.median(sizes))
        report['answer_bytes'] = body_size
        direct = wrk(port, prefixes, seconds, 32, 2, cpus(8, 2))
        report['rss_loaded_kb'] = rss_kb(process.pid)  # after the load and the requests
        run.stop(process)
        nginx = start_nginx(run, work, b'{"pad":"' + b'x' * max(0, body_size - 10) + b'"}', cpus(0, 1))
        report['nginx'] = static_with_lua(nginx, seconds, 32, 2, cpus(8, 2), prefixes)
        report['direct'] = direct
        run.stop_all()
        # 1, 2 and 4 processes behind HAProxy: saturation, then 80 % of it.
        report['haproxy'] = {}
        for count in (1, 2, 4):
            backends = [start_service(run, dienst, folder, cpus(i, 1)) for i in range(count)]
            port = start_haproxy(run, work, [p for _, p, _ in backends], cpus(4, 4), 4)
            saturated = wrk(port, prefixes, seconds, 64, 4, cpus(8, 4))
            at80 = wrk(port, prefixes, seconds, 64, 4, cpus(8, 4), delay_ms=64 * 1000 / (0.8 * saturated['rate']))
            report['haproxy'][count] = {'saturated': saturated, 'at80': at80}
            run.stop_all()
        report['kill'] = kill_under_load(run, dienst, folder, work, prefixes, max(6, seconds),
                                         report['haproxy'][2]['saturated']['rate'])
        report['idle'] = idle_connections(run, dienst, folder, prefixes, seconds)
        report['load'].append(os.getloadavg()[0])
        return report
    finally:
        run.stop_all()


def goal(text, met, figure):
    print(f'  {"MET    " if met else "NOT MET"}  {text}: {figure}')


def print_report(name, r):
    print(f'\n== {name}: answers of {r["answer_bytes"]} bytes; load average {r["load"][0]:.1f} before, '
          f'{r["load"][1]:.1f} after, on {CPUS} processors ==')
    n, d = r['nginx'], r['direct']
    print(f'  nginx, static answer, 1 worker:     {n["rate"]:9.0f} req/s  p50 {n["p50_ms"]:.2f} ms  p99 {n["p99_ms"]:.2f} ms')
    print(f'  vem-dienst, 1 process, 1 thread:    {d["rate"]:9.0f} req/s  p50 {d["p50_ms"]:.2f} ms  p99 {d["p99_ms"]:.2f} ms'
          f'  ({d["rate"] / n["rate"]:.2f} x nginx)')
    for count, h in r['haproxy'].items():
        s, a = h['saturated'], h['at80']
        print(f'  {count} behind HAProxy: saturated {s["rate"]:9.0f} req/s (p99 {s["p99_ms"]:.2f} ms); '
              f'at 80 %: {a["rate"]:8.0f} req/s, p50 {a["p50_ms"]:.2f} ms, p99 {a["p99_ms"]:.2f} ms, errors {a["errors"]}')
    k, i = r['kill'], r['idle']
    print(f'  SIGKILL of 1 of 2 under load: {k["requests"]} requests, {k["status"]} non-2xx, '
          f'{k["connect"] + k["read"] + k["write"]} socket errors, {k["timeout"]} timeouts')
    print(f'  {i["held"]} idle connections: {i["rss_before_kb"] / 1024:.1f} MB -> {i["rss_during_kb"] / 1024:.1f} MB '
          f'({i["per_connection_bytes"]:.0f} bytes each); others meanwhile {i["others"]["rate"]:.0f} req/s, '
          f'p99 {i["others"]["p99_ms"]:.2f} ms, errors {i["others"]["errors"]}')
    print('  goals:')
    worst_p99 = max(h['at80']['p99_ms'] for h in r['haproxy'].values())
    goal('p99 <= 10 ms for suggestions at 80 % of saturation (1, 2, 4 processes)', worst_p99 <= 10,
         ', '.join(f'{c}: {h["at80"]["p99_ms"]:.2f} ms' for c, h in r['haproxy'].items()))
    goal('per core >= 0.5 x nginx static', d['rate'] >= 0.5 * n['rate'], f'{d["rate"] / n["rate"]:.2f} x')
    scale = r['haproxy'][4]['saturated']['rate'] / r['haproxy'][1]['saturated']['rate']
    goal('4 processes >= 3.2 x one', scale >= 3.2, f'{scale:.2f} x')
    goal('start until ready <= 2 s', r['ready_s'] <= 2, f'{r["ready_s"]:.2f} s')
    memory = r['rss_loaded_kb'] / r['education_file_kb']
    goal('memory per process <= 2.5 x the education file', memory <= 2.5,
         f'{r["rss_loaded_kb"] / 1024:.0f} MB resident after the load and the requests, for a file of '
         f'{r["education_file_kb"] / 1024:.0f} MB ({memory:.2f} x)')
    killed = k['status'] + k['connect'] + k['read'] + k['write'] + k['timeout']
    goal('a SIGKILL fails no request beyond those it was answering (64 connections)', killed <= 32, f'{killed} failed')
    goal('10,000 idle connections: others served without errors', i['others']['errors'] == 0 and i['held'] == 10000,
         f'{i["held"]} held, {i["others"]["errors"]} errors')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--dienst', default=str(ROOT / 'build' / 'bin' / 'vem-dienst'))
    parser.add_argument('--data', default=os.environ.get('VEM_BENCH_DATA', str(ROOT / 'build' / 'benchdata')))
    parser.add_argument('--seconden', type=int, default=4)
    parser.add_argument('--grootte', default='sample,1000000')
    args = parser.parse_args()
    for tool in ('wrk', 'haproxy', 'nginx', 'taskset'):
        if not shutil.which(tool) and not pathlib.Path('/usr/sbin', tool).exists():
            sys.exit(f'service_bench: {tool} is missing (scripts/setup.sh installs it)')
    for size in args.grootte.split(','):
        if size == 'sample':
            folder = ROOT / 'data'
        else:
            folder = pathlib.Path(args.data) / f'e{size}'
            if not (folder / 'Programma' / 'opleidingen.txt').exists():
                subprocess.run([sys.executable, str(ROOT / 'tools' / 'gen_sample.py'), '--educations', size, '--seed', '1',
                                '--out', str(folder)], check=True, stdout=subprocess.DEVNULL)
        with tempfile.TemporaryDirectory() as work:
            report = measure(args.dienst, folder, args.seconden, pathlib.Path(work))
        print_report('the sample' if size == 'sample' else f'{int(size):,} educations', report)


if __name__ == '__main__':
    main()
