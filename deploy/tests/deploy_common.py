"""What the deployment tests share: the files of deploy/, a certificate made for the test,
and the HAProxy configuration turned to the loopback ports of a test."""

import pathlib
import re
import subprocess

DEPLOY = pathlib.Path(__file__).resolve().parent.parent


def unit_settings(path):
    """The settings of a systemd unit: {(section, key): [values]}."""
    settings, section = {}, None
    for line in path.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('['):
            section = line.strip('[]')
            continue
        key, _, value = line.partition('=')
        settings.setdefault((section, key.strip()), []).append(value.strip())
    return settings


def make_certificate(folder):
    """A self-signed certificate and its key in one file, as HAProxy takes them."""
    key, cert = folder / 'key.pem', folder / 'cert.pem'
    subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=localhost',
                    '-addext', 'subjectAltName=DNS:localhost,IP:127.0.0.1',
                    '-keyout', str(key), '-out', str(cert)], check=True, capture_output=True)
    both = folder / 'vem-dienst.pem'
    both.write_text(cert.read_text() + key.read_text())
    return both


def loopback_haproxy_config(certificate, https_port, http_port, backends, rate_limit=None):
    """deploy/haproxy/haproxy.cfg as it is, but for its addresses: the frontends on the
    loopback ports, the certificate of the test, and the given backend ports only; and fewer
    connections, for the file limit a test runs under."""
    text = (DEPLOY / 'haproxy' / 'haproxy.cfg').read_text()
    text = re.sub(r'\n    maxconn \d+\n', '\n    maxconn 2000\n', text, count=1)
    text = text.replace('/etc/haproxy/certs/vem-dienst.pem', str(certificate))
    text = text.replace('bind :443 ', f'bind 127.0.0.1:{https_port} ')
    text = text.replace('bind :80\n', f'bind 127.0.0.1:{http_port}\n')
    if rate_limit is not None:
        text = re.sub(r'sc_http_req_rate\(0\) gt \d+', f'sc_http_req_rate(0) gt {rate_limit}', text)
    lines = [line for line in text.splitlines() if not re.match(r'\s+server d\d ', line)]
    lines += [f'    server d{i + 1} 127.0.0.1:{port}' for i, port in enumerate(backends)]
    return '\n'.join(lines) + '\n'
