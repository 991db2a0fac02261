"""HAProxy with deploy/haproxy/haproxy.cfg in front of two vem-dienst processes, all on the
loopback: requests over TLS reach both processes, plain HTTP is sent to TLS, a process
killed with SIGKILL is taken out without a failed request, and the rate limit answers 429.
    python3 haproxy_test.py VEM-DIENST PROGRAM-FOLDER"""

import http.client
import json
import os
import pathlib
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest

from deploy_common import loopback_haproxy_config, make_certificate

DIENST, FOLDER = sys.argv[1], sys.argv[2]


def free_ports(count):
    sockets = [socket.socket() for _ in range(count)]
    for s in sockets:
        s.bind(('127.0.0.1', 0))
    ports = [s.getsockname()[1] for s in sockets]
    for s in sockets:
        s.close()
    return ports


def wait_for(condition, within=20):
    deadline = time.monotonic() + within
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def get(port, path, tls_context=None, timeout=5):
    """One request on a connection of its own: (status, body, headers)."""
    if tls_context:
        connection = http.client.HTTPSConnection('127.0.0.1', port, context=tls_context, timeout=timeout)
    else:
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=timeout)
    try:
        connection.request('GET', path)
        response = connection.getresponse()
        return response.status, response.read(), dict(response.getheaders())
    except OSError:
        return 0, b'', {}
    finally:
        connection.close()


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def served(port):
    """Suggestions this process answered, by its own metrics."""
    status, body, _ = get(port, '/metrics')
    for line in body.decode().splitlines():
        if line.startswith('vem_dienst_verzoeken_totaal{route="/v1/suggesties",status="200"}'):
            return int(line.split()[-1])
    return 0


class HaproxyInFront(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        work = pathlib.Path(self.folder.name)
        certificate = make_certificate(work)
        self.https, self.http, *self.backends = free_ports(4)
        self.addCleanup(self.folder.cleanup)
        self.processes = [subprocess.Popen([DIENST, '--map', FOLDER, '--adres', f'127.0.0.1:{port}', '--draden', '2'],
                                           stderr=subprocess.DEVNULL) for port in self.backends]
        for process in self.processes:
            self.addCleanup(stop, process)
        config = work / 'haproxy.cfg'
        config.write_text(loopback_haproxy_config(certificate, self.https, self.http, self.backends, rate_limit=300))
        self.haproxy = subprocess.Popen(['haproxy', '-db', '-f', str(config)], stdout=subprocess.DEVNULL)
        self.addCleanup(stop, self.haproxy)
        self.tls = ssl.create_default_context(cafile=str(work / 'cert.pem'))
        self.assertTrue(wait_for(lambda: all(get(p, '/readyz')[0] == 200 for p in self.backends)))
        self.assertTrue(wait_for(lambda: get(self.https, '/readyz', self.tls)[0] == 200))

    def test_requests_reach_both_processes_and_a_killed_one_costs_no_request(self):
        # Both processes rise in HAProxy's checks, then share the requests.
        self.assertTrue(wait_for(lambda: [get(self.https, '/v1/suggesties?q=kok', self.tls) for _ in range(4)] and
                                 all(served(p) > 0 for p in self.backends)))
        status, body, headers = get(self.https, '/v1/suggesties?q=verpl&max=3', self.tls)
        self.assertEqual(status, 200)
        self.assertEqual(len(json.loads(body)['suggesties']), 3)
        self.assertIn('max-age=', headers.get('strict-transport-security', ''))
        self.assertEqual(get(self.http, '/v1/editie')[0], 301)

        os.kill(self.processes[0].pid, signal.SIGKILL)
        self.processes[0].wait(5)
        failed = [s for s in (get(self.https, '/v1/suggesties?q=bakker', self.tls)[0] for _ in range(60)) if s != 200]
        self.assertEqual(failed, [])

    def test_a_client_beyond_the_rate_limit_is_answered_429(self):
        connection = http.client.HTTPSConnection('127.0.0.1', self.https, context=self.tls, timeout=5)
        statuses = []
        for _ in range(400):  # the limit is 300 in 10 s in this test
            connection.request('GET', '/healthz')
            response = connection.getresponse()
            body = response.read()
            statuses.append(response.status)
            if response.status == 429:
                break
        connection.close()
        self.assertEqual(statuses[-1], 429)
        self.assertEqual(json.loads(body)['fout']['code'], 'te_veel_verzoeken')
        self.assertGreater(len(statuses), 250)


if __name__ == '__main__':
    sys.exit(0 if unittest.main(argv=sys.argv[:1], exit=False).result.wasSuccessful() else 1)
